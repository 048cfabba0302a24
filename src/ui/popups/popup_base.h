// The base of a popup that is opened with a record of arguments:
//
//     class BrekPopupRentTower : public BrekPopupBase<BrekPopupRentTowerProperties> { void OnSetProperties() override;
//     }; BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupRentTower,
//     BrekPopupRentTowerProperties{...});
//
// It sits on the root of the popup's template, beside the engine's Popup.
#pragma once

#include "engine/widgets/popup.h"

namespace game {

// A component that is handed a record, and builds its content from it.
template <class T>
class PropertiesHolder : public engine::Component {
public:
    void SetupProperties(T properties) {
        _properties = std::move(properties);
        _hasProperties = true;
        OnSetProperties();
    }

    T& Properties() { return _properties; }
    const T& Properties() const { return _properties; }
    bool HasProperties() const { return _hasProperties; }  // a popup can also be shown without any

protected:
    virtual void OnSetProperties() {}

    T _properties{};

private:
    bool _hasProperties = false;
};

template <class T>
class BrekPopupBase : public PropertiesHolder<T> {
public:
    engine::Popup* Popup() const { return this->template Get<engine::Popup>(); }
};

}  // namespace game
