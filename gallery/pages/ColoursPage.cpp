// The theme's colours: the seven style kinds as the mark table and the host
// give them, and a few palette words built on them.
#include "GalleryPage.h"

#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// Paints the colour a palette word stands for now, so a recoloured theme
// shows at the next repaint.
class Swatch : public QWidget
{
public:
    // Keeps the word and not a colour, so that each paint looks the colour up again.
    Swatch(const QString &word, QWidget *parent) : QWidget(parent), m_word(word) { setFixedSize(96, 40); }

    QColor color() const
    {
        // The word is sent with a semicolon at its end, as in a style sheet, and the last
        // character of the answer is cut off: "#0091ff;" would become "#0091ff", which QColor can
        // read. The answer must hold at least one character for the cut.
        return QColor(Tovalin::TransStyleSheetMark(m_word + QLatin1Char(';'), true).chopped(1));
    }

protected:
    void changeEvent(QEvent *event) override
    {
        // The swatch paints its own colour, so a style change has to ask for a repaint here. The
        // event still goes on to QWidget.
        if (event->type() == QEvent::StyleChange)
            update();
        QWidget::changeEvent(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Black at 38 of 255, about 15 percent, gives pale colours a visible edge.
        painter.setPen(QColor(0, 0, 0, 38));
        painter.setBrush(color());
        // A one pixel line is centred on its path. Moving the edges in by half a pixel, to 0.5 and
        // 95.5 across the 96 pixel width, puts the line on whole pixels and keeps it inside the
        // widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }

private:
    QString m_word;
};

// Fills one grid row, with a swatch over its caption for each word. A word is at once the colour
// to look up, the visible caption and part of the object name, so changing it changes all three.
void addRow(QGridLayout *grid, int row, const QStringList &words, QWidget *parent)
{
    for (int column = 0; column < words.size(); ++column) {
        auto *cell = new QVBoxLayout;
        cell->setSpacing(4);
        auto *swatch = new Swatch(words.at(column), parent);
        swatch->setObjectName(QStringLiteral("ColourSwatch_") + words.at(column));
        auto *caption = new QLabel(words.at(column), parent);
        caption->setObjectName(QStringLiteral("GalleryCaption"));
        // Centred, so swatch and caption stay together in either reading direction.
        caption->setAlignment(Qt::AlignHCenter);
        cell->addWidget(swatch, 0, Qt::AlignHCenter);
        cell->addWidget(caption);
        // The cell layout has no parent until this call hands it to the grid.
        grid->addLayout(cell, row, column);
    }
}

QWidget *createColoursPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Colours"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    auto *text = new QLabel(QObject::tr("The seven style kinds, then palette words: opacities, "
                                        "colour suffixes, the reversed mark and one mark over another."),
                            page);
    text->setObjectName(QStringLiteral("GalleryText"));
    text->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(text);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(16);
    // The three rows hold seven words each, so their columns line up. A longer row would simply
    // add a column, as addRow goes by the size of its list.
    addRow(grid, 0, {Tovalin::STYLE_BRAND, Tovalin::STYLE_NEUTRAL, Tovalin::STYLE_DANGER, Tovalin::STYLE_WARNING,
                     Tovalin::STYLE_REMIND, Tovalin::STYLE_SUCCESS, Tovalin::STYLE_INFO},
           page);
    addRow(grid, 1, {"neutral1", "neutral2", "neutral3", "neutral4", "neutral5", "neutral6", "surface+neutral6"}, page);
    addRow(grid, 2, {"brand-hover", "brand-press", "brand-light", "brand5", "neutral-f+brand5", "brand-f", "neutral-f"},
           page);
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(1, "Colours", createColoursPage);
