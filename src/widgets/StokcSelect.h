#pragma once

#include "widgets/KitArt.h"

#include <QColor>
#include <QPixmap>
#include <QVariantMap>
#include <QWidget>

namespace ovs {

// The stock tile: an icon, a title, a quantity text and a coloured square on an enabled or
// disabled background. Alone it shows one thing (the hangar's detail tile and jumper buttons);
// copies of it are the items of a StockSelection.
class StokcSelect : public OwnEnabled<QWidget> {
    Q_OBJECT
public:
    static constexpr int DefaultWidth = 220; // 3300 twips
    static constexpr int TileHeight = 44;    // 660 twips
    static constexpr int IconSize = 36;

    explicit StokcSelect(QWidget* parent = nullptr);

    // Stored only; nothing shows it.
    QString Description() const { return description_; }
    void setDescription(const QString& description) { description_ = description; }
    QString Title() const { return title_; }
    void setTitle(const QString& title);
    // Picks the icon and, for 0 to 10 and 12, the title. A type with no icon (below 0 or above
    // 18) changes nothing and answers false.
    int TypeStock() const { return typeStock_; }
    bool setTypeStock(int type);
    // Enabled (of OwnEnabled): background, square border and clicks follow it.
    QColor ColorBox() const { return colorBox_; }
    void setColorBox(const QColor& colour);
    QString Quant() const { return quant_; }
    void setQuant(const QString& quant);
    // Free text the screens attach to the tile (the item's key in a list).
    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // The icon shown (Logos index), or -1 for none.
    int IconIndex() const { return icon_; }
    // Takes every property of `other`, as a list item takes its template's.
    void copyFrom(const StokcSelect& other);

    // The values a screen stores with a placed tile, read and written in this order: "TITLE",
    // "ENABLED", "TYPEES", "QUANT", "COLORBOX" (a QColor or an &H00BBGGRR number).
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    static QColor FromOleColor(quint32 bgr) {
        return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    }
    // The pictures of the tiles, from the game folder or drawn when missing.
    static QPixmap Logo(int index);
    static QPixmap Background(bool enabled);

signals:
    void TileClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enabledChanged() override { changed(); }

private:
    void changed();
    QPixmap render() const;

    QString description_;
    QString title_;
    int typeStock_ = 0;
    int icon_ = 0;
    QColor colorBox_{0, 0, 255};
    QString quant_;
    QString tag_;
    ClickTracker click_;
    // The whole tile, drawn again only when something on it changes.
    mutable QPixmap face_;
    mutable KeptPicture enabledBackground_{[] { return Background(true); }};
    mutable KeptPicture disabledBackground_{[] { return Background(false); }};
    mutable QPixmap logo_;
    mutable int logoIndex_ = -1; // the Logos index of logo_, -1 for none yet
};

} // namespace ovs
