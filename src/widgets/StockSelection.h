#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace ovs {

class StokcSelect;
class VerticalBarre;

// A scrolling list of stock tiles with the themed scrollbar on its right edge. Items are added
// one under the other; a click on an enabled item selects it and reports its tag.
class StockSelection : public QWidget {
    Q_OBJECT
public:
    explicit StockSelection(QWidget* parent = nullptr);

    // Removes item k - 1: the contents of items k to the last, all but their tags, move up one
    // place and the last item goes. False, with nothing changed, when k is below 2 or above the
    // last item's number plus one.
    bool Delete(int k);
    // Adds an item without title or tag. False, with nothing added, for an icon type that has no
    // icon.
    bool AddNew(int TypeStock, const QString& Quant, const QColor& ColorBox, bool Enabled = true);
    // The tag of the item clicked last; "-1" before any click.
    QString Selected() const { return selected_; }
    bool AddNewEx(int TypeStock, const QString& Quant, const QColor& ColorBox, const QString& Title,
                  const QString& Tag, bool Enabled);
    // Removes every item; the template stays.
    void ClearAll();

    // StokcSelect(index): 0 is the hidden template, 1 to ItemCount() the items; null beyond.
    StokcSelect* Tile(int index) const;
    int ItemCount() const { return int(tiles_.size()) - 1; }
    // PcDefil, the content area that holds the tiles and slides under the view.
    QWidget* PcDefil() const { return content_; }
    VerticalBarre* VBS() const { return bar_; }
    // Height of the content area, in twips.
    int ContentHeight() const { return contentHeight_; }

signals:
    // On a click of an enabled item, after Selected took its tag: ClickEx, then ItemClick.
    void ClickEx(const QString& Tag, int Index);
    void ItemClick(int Index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    StokcSelect* addTile(int type, const QColor& colour, bool enabled);
    void itemClicked(StokcSelect* tile);
    void removeLast();
    void layOut();
    void scroll();
    int tileWidth() const;

    QWidget* content_ = nullptr;
    VerticalBarre* bar_ = nullptr;
    std::vector<StokcSelect*> tiles_;
    QString selected_ = QStringLiteral("-1");
    int contentHeight_ = 0;
};

} // namespace ovs
