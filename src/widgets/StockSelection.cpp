/*
 * Keeps a scrolling list of stock tiles beside a vertical bar. Tile 0 is a hidden, disabled
 * template that each added tile copies before its own type, colour and state are set, so the items
 * are tiles 1 on. The tiles sit in a content widget whose height grows with the items and which
 * the bar's value moves up and down. A click on a tile is reported with that tile's index and tag.
 */
#include "widgets/StockSelection.h"

#include "runtime/Twips.h"
#include "widgets/StockListLogic.h"
#include "widgets/StokcSelect.h"
#include "widgets/VerticalBarre.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace ovs {

using namespace StockListLogic;

StockSelection::StockSelection(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole rectangle, so Qt does not need to clear behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("PcDefil"));
    auto* templateTile = new StokcSelect(content_);
    templateTile->setObjectName(QStringLiteral("StokcSelect(0)"));
    templateTile->hide();
    templateTile->setEnabled(false);
    templateTile->setTypeStock(11);
    templateTile->setColorBox(Qt::black);
    tiles_.push_back(templateTile);

    bar_ = new VerticalBarre(this);
    bar_->setObjectName(QStringLiteral("VBS"));
    // Any change of the bar only places the content again, and the value it passes is not read.
    connect(bar_, &VerticalBarre::ValueChange, this, [this](qint16&) { scroll(); });
    resize(StokcSelect::DefaultWidth + VerticalBarre::DefaultWidth, 4 * StokcSelect::TileHeight);
    // Value 0 and a first layout put the content at the top before any item is added.
    bar_->setValue(0);
    layOut();
}

StokcSelect* StockSelection::Tile(int index) const {
    return index >= 0 && index < int(tiles_.size()) ? tiles_[index] : nullptr;
}

int StockSelection::tileWidth() const {
    return qMax(0, width() - bar_->width());
}

StokcSelect* StockSelection::addTile(int type, const QColor& colour, bool enabled) {
    // A type outside 0 to 18 adds no tile and returns null.
    if (!IsIconType(type)) return nullptr;
    const int n = int(tiles_.size());
    auto* tile = new StokcSelect(content_);
    tile->setObjectName(QStringLiteral("StokcSelect(%1)").arg(n));
    tile->copyFrom(*tiles_.front());
    // n is both the new tile's index and its item number, so item 1 sits at 0 twips and item 2 at
    // 690.
    tile->setGeometry(0, Px(ItemTop(n)), tileWidth(), StokcSelect::TileHeight);
    tile->setTypeStock(type);
    tile->setEnabled(enabled);
    tile->show();
    tile->setColorBox(colour);
    // The lambda captures the tile itself, and itemClicked looks up its index at click time.
    connect(tile, &StokcSelect::TileClick, this, [this, tile] { itemClicked(tile); });
    tiles_.push_back(tile);
    return tile;
}

bool StockSelection::AddNew(int TypeStock, const QString& Quant, const QColor& ColorBox, bool Enabled) {
    StokcSelect* tile = addTile(TypeStock, ColorBox, Enabled);
    if (!tile) return false;
    tile->setQuant(Quant);
    // For example, 3 items give 660 + 2 x 690 + 30 = 2070 twips.
    contentHeight_ = StockListLogic::ContentHeight(ItemCount());
    layOut();
    return true;
}

bool StockSelection::AddNewEx(int TypeStock, const QString& Quant, const QColor& ColorBox,
                              const QString& Title, const QString& Tag, bool Enabled) {
    StokcSelect* tile = addTile(TypeStock, ColorBox, Enabled);
    if (!tile) return false;
    tile->setTitle(Title);
    tile->setQuant(Quant);
    contentHeight_ = StockListLogic::ContentHeight(ItemCount());
    tile->setTag(Tag);
    layOut();
    return true;
}

void StockSelection::ClearAll() {
    // The content area keeps its height and the bar its value until items come again.
    while (tiles_.size() > 1)
        removeLast();
}

bool StockSelection::Delete(int k) {
    const int count = int(tiles_.size());
    // Item k's contents go into tile k - 1: from k = 1 that would be the template.
    if (k < 2 || k > count) return false;
    // With tiles 0 to 3 and k = 2, the contents of tiles 2 and 3 move into tiles 1 and 2, and then
    // tile 3 is removed.
    for (int i = k; i < count; ++i) {
        StokcSelect* to = tiles_[i - 1];
        const StokcSelect* from = tiles_[i];
        to->setColorBox(from->ColorBox());
        to->setDescription(from->Description());
        to->setEnabled(from->Enabled());
        to->setQuant(from->Quant());
        to->setTypeStock(from->TypeStock());
        to->setTitle(from->Title()); // each tile keeps its own tag
    }
    removeLast();
    return true;
}

void StockSelection::removeLast() {
    // A handler of the item's own click may clear the list: the tile goes once that click is over.
    StokcSelect* last = tiles_.back();
    tiles_.pop_back();
    last->hide();
    // Once disconnected, the tile sends no more signals to this list while it waits to be deleted.
    last->disconnect(this);
    last->deleteLater();
}

void StockSelection::itemClicked(StokcSelect* tile) {
    const auto found = std::find(tiles_.begin(), tiles_.end(), tile);
    // A tile that is no longer in tiles_ is ignored.
    if (found == tiles_.end()) return;
    const int index = int(found - tiles_.begin());
    // ClickEx carries the tag and the index, ItemClick the index alone, and both are sent after
    // the tag is stored.
    selected_ = tile->Tag();
    emit ClickEx(selected_, index);
    emit ItemClick(index);
}

void StockSelection::layOut() {
    bar_->setGeometry(width() - bar_->width(), 0, bar_->width(), height());
    for (StokcSelect* tile : tiles_)
        tile->resize(tileWidth(), tile->height());
    scroll();
}

void StockSelection::scroll() {
    // The view height is converted to twips so that ContentTop can compare it with contentHeight_,
    // and a list that fits the view keeps its top at 0.
    content_->setGeometry(0, Px(ContentTop(bar_->Fraction(), contentHeight_, Twips(height()))), tileWidth(),
                          Px(contentHeight_));
}

void StockSelection::resizeEvent(QResizeEvent*) {
    layOut();
}

void StockSelection::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, QColor(4, 18, 28));
    fill.setColorAt(1, QColor(2, 8, 14));
    p.fillRect(rect(), fill);
}

} // namespace ovs
