// The lucky wheel itself: one piece for each slot, and a pointer that leans back as it speeds up and kicks at the pegs.
// It never picks the reward. It is told which piece was granted, and ends with that one under the pointer.
#pragma once

#include "engine/assets/picture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

struct WheelPiece {
    engine::Picture Icon;
    std::string Label;  // a currency's name
    int Amount = 0;
    int Index = 0;
};

class PickerWheel : public engine::Component {
public:
    using EndHandler = std::function<void(const WheelPiece&)>;

    FIELDS(_indicator, _wheelCircle, _wheelPiecesParent, _pieceTemplate, _sectorColors, _spinDuration);

    // Loads the slots and builds the pieces. The answer is false when there are none to be had.
    void InitLuckyWheel(std::function<void(bool isReady)> callBack);
    const std::vector<WheelPiece>& Pieces() const { return _wheelPieces; }

    // It counts as spinning until SetSpinEnd, and ignores another Spin until then.
    void Spin(int index, EndHandler onEnd);
    bool IsSpinning() const { return _isSpinning; }
    void SetSpinEnd() { _isSpinning = false; }
    // Puts it on its final angle now, and calls this handler in place of the spin's own.
    void ForceSpinEnd(const EndHandler& action);

    void OnCreate() override { _indicatorDefaultRotation = _indicator->Rotation(); }

private:
    bool SetupWheel();
    void DrawPiece(int index);
    float PieceAngle() const { return 360.0f / static_cast<float>(_wheelPieces.size()); }
    void OnSpinUpdate();
    void MoveIndicator(float power);
    void ResetIndicatorAnimation();

    Ref<Node> _indicator;
    Ref<Node> _wheelCircle;
    Ref<Node> _wheelPiecesParent;
    std::string _pieceTemplate;
    std::vector<Color> _sectorColors;  // in turn
    float _spinDuration = 8;           // seconds; a multiple of 0.5, so that the turns are whole

    std::vector<WheelPiece> _wheelPieces;
    bool _isSpinning = false;
    int _indexReward = 0;
    float _targetAngle = 0;
    engine::Tween _spin;
    float _angleAtLastKick = 0;
    int _kicks = 0;

    float _indicatorDefaultRotation = 0;
    float _indicatorTickImpulse = 0;  // degrees, never above 0
    engine::Tween _indicatorTween;
};

}  // namespace game
