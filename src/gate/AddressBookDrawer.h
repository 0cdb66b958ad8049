#pragma once

#include "gate/DrawerSlide.h"
#include "widgets/PictureBox.h"

#include <array>

namespace ovs {

class CartoucheOBV;

// The address book gauche: a drawer that slides in from the gate panel's left edge holding the
// cartouches GFTK(0) to GFTK(4), with its handle Image2 at its right edge. Folded, only the
// handle shows. Only GFTK(0) is shown; the others stay hidden and empty.
class AddressBookDrawer : public PictureBox {
    Q_OBJECT
public:
    static constexpr int CartoucheCount = 5;

    explicit AddressBookDrawer(QWidget* parent = nullptr);

    DrawerSlide& slide() { return slide_; }
    CartoucheOBV* GFTK(int index) const { return cartouches_.at(index); }
    PictureBox* Image2() const { return handle_; }

signals:
    // A cartouche was double-clicked.
    void SelectPlanet(int Index, QString& aPlanetName);

private:
    void follow(int left);

    DrawerSlide slide_;
    PictureBox* handle_ = nullptr;
    std::array<CartoucheOBV*, CartoucheCount> cartouches_{};
};

} // namespace ovs
