// What the player's finger holds in a battle, in the one place that the top bar, its cards, the spawners and the cells
// of the garden all ask and tell. A card is picked on the bar; a copy of what it stands for is then carried on a
// finger, by a drag out of the bar or a press on a cell, and is at last dropped (put down in the garden, or used) or
// returned to the bar:
//
//     Empty -> Picked -> Carried -> Dropped or Returned -> Picked ...
//
// A drop leaves its card picked until the bar puts it back, so that a tutorial may have the same card used again.
// Beside the item, the hold knows whether a finger rests on a cell of the garden, which keeps the bar from picking, and
// what a press on a cell is carrying until its drop has been settled.
#pragma once

#include <array>

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(HeldItem, Nothing, Tower, PowerUp, RemovalTool);
NAMED_ENUM(HoldPhase, Empty, Picked, Carried, Dropped, Returned);

class FingerHold {
public:
    HeldItem Picked() const { return _picked; }
    HoldPhase Phase() const { return _phase; }
    bool IsPicked(HeldItem item) const { return item != HeldItem::Nothing && _picked == item; }

    // ---- The bar ----
    void Pick(HeldItem item);    // in place of whatever else was picked
    bool Return(HeldItem item);  // false, and nothing changes, unless that kind is the one picked

    // ---- The finger ----
    void Carry();  // a copy of the item rides on the finger
    void LetGo();  // the finger has lifted: its drop or return follows at once
    void Drop();   // what was carried is down
    void Free();   // neither carrying nor resting on a cell, however the carrying ended
    void PressCell() { _onCell = true; }
    void ReleaseCell() { _onCell = false; }
    bool IsSpawningItem() const { return _phase == HoldPhase::Carried; }  // a copy is on the finger
    bool BlockSelectItem() const { return _onCell; }                      // a finger rests on a cell
    bool IsBusy() const { return IsSpawningItem() || _onCell; }           // the bar picks nothing meanwhile

    // ---- A press on a cell ----
    // It carries the item from the press until its drop, or its return, has been settled.
    void CarryFromCell(HeldItem item) { _fromCell[Index(item)] = true; }
    void Settle(HeldItem item) { _fromCell[Index(item)] = false; }
    bool IsSettled(HeldItem item) const { return !_fromCell[Index(item)]; }

private:
    static size_t Index(HeldItem item) { return static_cast<size_t>(item); }

    HeldItem _picked = HeldItem::Nothing;
    HoldPhase _phase = HoldPhase::Empty;
    bool _onCell = false;
    std::array<bool, 4> _fromCell{};
};

}  // namespace game
