#pragma once

#include "foundation/Global.h"
#include "videolayout/LayoutElementConfig.h"
#include "videolayout/SplitTypeData.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class QWidget;

namespace Tovalin {

class CLayoutElementConfigTable;

// Arranges a host's video windows in one container as the grid that a
// loaded layout description gives for a split type. The host owns the
// container and the windows; the manager owns only the grid layout it
// installs and shows or hides the windows.
class TOVALIN_EXPORT CWidgetLayoutMgr : public QObject
{
    Q_OBJECT
public:
    using SplitType = struSplitTypeData::SplitType;
    using SplitGroupType = struSplitTypeData::SplitGroupType;
    using WindowType = struViewWindowType::WindowType;

    enum Direction : int {
        DirectionPrevious = 0,
        DirectionUp = 1,
        DirectionNext = 2,
        DirectionDown = 3,
    };

    static const int MAX_WND_NUM = 64;

    explicit CWidgetLayoutMgr(QObject *parent = nullptr);
    ~CWidgetLayoutMgr() override;

    // Loads every file, then lays out the widgets by type. A null container
    // or a file that cannot be opened changes nothing and gives false.
    bool Init(const QStringList &files, QWidget *container, QList<QWidget *> widgets, SplitType type);
    bool Init(const QString &file, QWidget *container, QList<QWidget *> widgets, SplitType type);
    // Reads the first description of the text into out (reset first).
    bool GetSingleLayoutElementByXml(CLayoutElementConfig &out, const QString &xml);
    bool ResetWidgets(QList<QWidget *> widgets, SplitType type);
    void AddWidget(QWidget *widget);

    bool ReDisplay(SplitType type, const QString &xml = QString());
    void SetLayoutByWndCount(int count);

    void ShowMaximized(QWidget *widget);
    void ShowMaximized(int index);
    void ShowNormal();
    bool Maximized(QWidget *widget) const;

    bool SwitchDisplay(int a, int b);
    bool SwitchDisplay(QWidget *a, QWidget *b);
    void ResetSwitch();
    bool InsertWidgetAt(int index, QWidget *widget, bool changeType, SplitType type);
    bool RemoveWidgetAt(int index, bool changeType, SplitType type);

    QWidget *GetWidget(int index) const;
    int IndexOf(QWidget *widget) const;
    QWidget *GetWidget(QWidget *widget, Direction direction) const;
    void GetAllWidgets(QList<QWidget *> &out);
    void GetLayoutWidgets(QList<QWidget *> &out);
    void GetLayoutVisibleWidgets(QList<QWidget *> &out);
    void GetWidgetSpan(QWidget *widget, int &rowSpan, int &columnSpan);
    void GetWidgetSpanByIndex(SplitType type, int id, int &rowSpan, int &columnSpan);
    QString GetXml() const;

    // Split types and window counts.
    SplitType GetLayoutByWndCount(int count, WindowType windowType);
    SplitType GetLayoutByWndCount(int count, WindowType from, WindowType to);
    void GetSupportSplit(QVector<SplitType> &out, WindowType windowType);
    SplitType GetSuitableLayoutType(int min, int max, QVector<SplitType> candidates);
    SplitType GetSuitableLayoutType(int min, int max);
    int GetWndCountByType(SplitType type);
    int GetVirtualWndCountByType(SplitType type);
    SplitType GetSplitType() const;
    WindowType GetSpliteWindowType();
    void SetSpliteWindowType(WindowType windowType);
    int GetMaxWndNum();
    void SetMaxWndNum(int max);

signals:
    void SignalWidgetLayoutChanged(int split_type, QString split_xml);
    void SignalShowMaximized();
    void SignalShowMaximized(bool b_maximized);
    void SignalShowNormal();

private:
    bool Load(const QString &file, CLayoutElementConfigTable &table);
    bool SetXml(const SplitType &type, const QString &xml);
    bool ReLayout(SplitType type);
    void Clear();
    bool CheckWidgetValid(QWidget *widget) const;
    void installGrid();
    const CLayoutElementConfig *currentConfig() const;
    QWidget *widgetAtCell(const CLayoutElementConfig &config, int cell) const;

    SplitGroupType GetSplitGroupType(SplitType type) const;
    bool IsCustomSplitType(const SplitType &type) const;
    int GetMaximumWndCountInGroup(WindowType windowType, SplitGroupType group) const;
    SplitType GetVideoLayoutByWndCountWithinGroup(SplitGroupType group, int count) const;
    SplitType GetMapLayoutByWndCountWithinGroup(SplitGroupType group, int count) const;
    SplitType GetVideoLayoutByWndCount(int count) const;
    SplitType GetMapLayoutByWndCount(int count) const;
    SplitType GetLayoutPreviewToPlayback(int count) const;
    SplitType GetLayoutViewToMap(int count) const;
    SplitType GetLayoutMapToView(int count) const;

    QMap<int, QWidget *> m_indexMap;
    QList<QWidget *> m_widgets;
    SplitType m_splitType = struSplitTypeData::SplitNone;
    QPointer<QWidget> m_container;
    CLayoutElementConfigTable *m_configs;
    bool m_maximized = false;
    QString m_xml;
    int m_maxWndNum = MAX_WND_NUM;
    WindowType m_windowType = struViewWindowType::WindowNone;
};

} // namespace Tovalin
