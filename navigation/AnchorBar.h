#pragma once

#include "foundation/Global.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QPointer>

#include "widgets/ShadowWidget.h"
#include <QtGui/QFont>
#include <QtWidgets/QFrame>

enum AnchorLevel { AnchorFirstLevel = 0, AnchorSecondLevel = 1 };
Q_DECLARE_METATYPE(AnchorLevel)

namespace Tovalin {

class CAnchor;

// A two-level table of contents: first-level anchors, each over a group of
// second-level ones shown while the group is selected, joined by a dotted
// line. The bar sizes itself from its titles and can float as a shadowed
// tool window (pack-up mode).
class TOVALIN_EXPORT CAnchorBar : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int m_shadowIsShow READ shadowIsShowValue WRITE setShadowIsShow)
public:
    explicit CAnchorBar(QWidget *parent = nullptr);
    ~CAnchorBar() override;

    void addFirstAnchor(const QString &title);
    void addSecondAnchor(int first, const QString &title);
    void insertFirstAnchor(int first, const QString &title);
    void insertSecondAnchor(int first, int second, const QString &title);
    void setFirstLevelTilte(int first, const QString &title);
    void setSecondLevelTilte(int first, int second, const QString &title);
    void selectAnchor(AnchorLevel level, int first, int second);
    void setDisable(int first, bool disable);
    void setDisable(int first, int second, bool disable);
    void setPackUpEnable(bool enable);
    bool packUpEnabled() const { return m_packUp; }
    void setShadowIsShow(int show);
    bool shadowIsShow() const { return m_shadowIsShow != 0; }
    int shadowIsShowValue() const { return m_shadowIsShow; }
    // The floating frame of the pack-up mode, null before it.
    CShadowWidget *shadowWidget() const { return m_shadow; }

signals:
    void anchorSelected(AnchorLevel anchorLevel, int nFirstIndex, int nSecondIndex);

public slots:
    void on_selectAnchor(AnchorLevel anchorLevel, int nFirstIndex, int nSecondIndex);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Group
    {
        CAnchor *first = nullptr;
        QList<CAnchor *> seconds;
        bool isExpanded() const;
    };
    struct Selection
    {
        CAnchor *anchor = nullptr;
        AnchorLevel level = AnchorFirstLevel;
        int first = -1;
        int second = -1;
    };

    CAnchor *createAnchor(AnchorLevel level, int first, int second, const QString &title);
    CAnchor *anchorAt(AnchorLevel level, int first, int second) const;
    int layoutPosition(const CAnchor *anchor) const;
    void placeInLayout(CAnchor *anchor);
    void setAnchorsLayout();
    void setAnchorBarHeight();
    void setAnchorBarWidth();
    int titleWidth(const QString &title, const QFont &font);

    bool m_packUp = false;
    QList<Group *> m_groups;
    Selection *m_selection;
    QPointer<CShadowWidget> m_shadow;
    int m_shadowIsShow = 1;
    // Title widths in the bold title font, measured once each: the bar
    // re-measures every title whenever one is added or renamed.
    QHash<QString, int> m_titleWidths;
    QFont m_titleWidthFont;
    // The resting sheet the bar last set on itself; once the host sets a
    // sheet of its own, the bar leaves it alone.
    QString m_restingSheet;
};

} // namespace Tovalin
