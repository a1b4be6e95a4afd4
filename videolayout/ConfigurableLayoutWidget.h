#pragma once

#include "foundation/Global.h"
#include "videolayout/SplitTypeData.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

namespace Tovalin {

class CLayoutElementConfig;
class CLayoutElementConfigTable;

// One window of the edited grid: single cells and merged windows alike.
struct RectData
{
    QRect rect;
    bool merged = false;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

// Name and split type of one loaded description.
struct LayoutConfigStruct
{
    QString name;
    struSplitTypeData::SplitType splitType = struSplitTypeData::SplitNone;
};

// Lets a user draw a custom layout on a grid of equal cells: a drag from
// one cell to another merges every cell the dragged rectangle touches; an
// undo step splits the last merge again. Loads the descriptions of an XML
// file, shows one of them and saves the window count and stretches back.
class TOVALIN_EXPORT CConfigurableLayoutWidget : public QWidget
{
    Q_OBJECT
public:
    using SplitType = struSplitTypeData::SplitType;

    explicit CConfigurableLayoutWidget(QWidget *parent = nullptr);
    ~CConfigurableLayoutWidget() override;

    // False for an empty path or a file that cannot be opened or parsed;
    // then the file and descriptions held before stay.
    bool Init(const QString &path);
    // Reloads the file and shows the description of type.
    void LoadLayoutElementConfig(const SplitType &type);
    // Resizes the grid; the windows then tile it exactly. Grids beyond
    // LAYOUT_GRID_LIMIT rows or columns are refused.
    void SetParam(int rows, int columns);
    // Undoes the last merge.
    void MoveBack();
    // Appends every loaded description, in ascending split-type order.
    void GetLayoutConfigs(QVector<LayoutConfigStruct> &out);
    // Writes the window count and stretches into the shown description.
    void Save();

    int GetRows() const;
    int GetColumns() const;
    const QVector<RectData> &GetWindows() const;

signals:
    void SignalStateChanged(bool bEnabled);
    void SignalSelectIndex(int iRowIndex, int iColumnIndex);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // One merge: the window it made and, for merges made here, the windows
    // before it, which an undo brings back whole.
    struct UndoStep
    {
        RectData window;
        bool hasBefore = false;
        QVector<RectData> before;
    };

    bool LoadConfig();
    bool SaveConfig();
    void ProcessDrawLogic();
    RectData OrgRectContainPoint(const QPoint &point);
    QRect ConfigedRectContainPoint(const QPoint &point);
    bool FindRectData(const RectData &data);
    bool RemoveElement(const RectData &data);

    QRect rectOf(int row, int column, int rowSpan, int columnSpan) const;
    RectData window(int row, int column, int rowSpan, int columnSpan) const;
    void appendSingleCells(const RectData &data, QVector<RectData> &to) const;
    void updateCellSize();
    void updateRects(QVector<RectData> &windows) const;

    int m_rows = 0;
    int m_columns = 0;
    QVector<RectData> m_windows;
    QPoint m_pressPoint;
    QPoint m_currentPoint;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    bool m_dragging = false;
    QRect m_dragRect;
    QRect m_hoverRect;
    QVector<UndoStep> m_merges;
    CLayoutElementConfigTable *m_configs;
    CLayoutElementConfig *m_current = nullptr;
    int m_mergesAtLoad = 0;
    QString m_path;
};

} // namespace Tovalin
