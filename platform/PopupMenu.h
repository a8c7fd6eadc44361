// PopupMenu: a context menu that other components may refer to. Whoever keeps a reference asks
// to hear of the menu's destruction, so the reference never dangles.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

enum class BiDiMode : uint8_t { LeftToRight, RightToLeft };

class PopupMenu;

// Told when a menu it refers to is destroyed.
class MenuObserver {
public:
    virtual void MenuDestroyed(PopupMenu& menu) = 0;

protected:
    ~MenuObserver() = default;
};

class PopupMenu {
public:
    PopupMenu() = default;
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;
    ~PopupMenu()
    {
        const std::vector<MenuObserver*> observers = observers_;
        for (MenuObserver* observer : observers) observer->MenuDestroyed(*this);
    }

    BiDiMode BiDi() const { return biDiMode_; }
    void SetBiDi(BiDiMode mode) { biDiMode_ = mode; }

    void AddObserver(MenuObserver& observer)
    {
        if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end())
            observers_.push_back(&observer);
    }
    void RemoveObserver(MenuObserver& observer)
    {
        observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer),
                         observers_.end());
    }

private:
    BiDiMode biDiMode_ = BiDiMode::LeftToRight;
    std::vector<MenuObserver*> observers_;
};

} // namespace platform
