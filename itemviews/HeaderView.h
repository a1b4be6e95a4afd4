#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QModelIndex>
#include <QtCore/QVector>
#include <QtWidgets/QHeaderView>

class QStyleOptionViewItem;

namespace Tovalin {

class CIconPushButton;
class CLabel;

// A tip label after a section's text; the label is a child of the header.
struct struTipsLabel
{
    CLabel *label = nullptr;
    QString tips;
};

// The header of the library's views. Over QHeaderView it shows a tri-state
// check box in a section whose state the model keeps as header data of
// section 0 (horizontal, Qt::CheckStateRole): a click on it checks or
// unchecks every top-level row, and the header follows the rows' states
// (column 0, Qt::CheckStateRole). Beside the box sits a check-all indicator
// button; sortable sections show sort icons, and sections may carry a filter
// button and a tip label after their text.
//
// Header data it reads: Qt::CheckStateRole and HeaderCheckEnabledRole (386)
// on section 0, Qt::UserRole + 1 (257: how many checked rows count as all),
// InitialColumnWidthRole (388), MinimumColumnWidthRole (429) with
// MinimumColumnWidthFlagRole (430).
class TOVALIN_EXPORT CHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit CHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~CHeaderView() override;

    void SetAutoChangeCheckbox(bool autoChange);
    void SetCheckStateChangable(bool changable);
    bool IsDoubleClickToResize(bool on);

    bool showCheckAllIndicator(bool show);
    CIconPushButton *createCheckAllIndicator();

    void setSortEnable(QList<int> sections);
    bool isSortEnable(int section) const;
    // The resource path of the sort image the section shows; empty for none.
    QString sortImage(int section) const;

    bool SetFliterButton(int section);
    CIconPushButton *GetFliterButton(int section) const;
    bool ChangeFliterButtonColor(int section);
    bool resetFliterButtonColor(int section);

    bool SetTipsLabel(int section, QString tips);

    int sectionSizeHint(int section) const;

    // The state the top-level rows add up to (without writing it).
    Qt::CheckState rowsCheckState();
    // While suspended, changes of row check states are not followed; call
    // OnUpdateCheckState after resuming when rows were written meanwhile.
    void SuspendCheckTracking(bool suspend);

    void setModel(QAbstractItemModel *model) override;

signals:
    void SignalCheckStateChanged(Qt::CheckState enumCheckState);
    void SignalHeadClicked(Qt::CheckState enumCheckState);

public slots:
    void OnDoubleClickToResize(int clicked_column, int content_width);
    // Counts every top-level row again and shows the state they add up to.
    void OnUpdateCheckState();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private slots:
    void OnDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void OnRowsInserted(const QModelIndex &parent, int first, int last);
    void OnRowsRemoved(const QModelIndex &parent, int first, int last);
    void OnRowsReordered();

private:
    void paintCheckSection(QPainter *painter, const QRect &rect, int section, QStyleOptionViewItem &itemOption) const;
    QStyleOptionHeader sectionOption(const QRect &rect, int section) const;
    void paintSectionBackground(QPainter *painter, QStyleOptionHeader option, int section) const;
    void placeSectionExtras(QPainter *painter, const QRect &rect, int section, int textWidth) const;
    void paintSectionSeparator(QPainter *painter, const QRect &rect, int section) const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    bool hasHeaderCheckBox() const;
    bool isCountActive() const;
    static int rowCheckValue(const QVariant &state);
    void countRow(int value, int sign);
    bool ensureRowStates();
    Qt::CheckState stateFromCounts() const;
    void applyCheckState();
    void InitStyleOptionViewItemV4(QStyleOptionViewItem &option, int section) const;
    int CalIconSectionSize(int section) const;
    int CalSectionSize(int section) const;
    int lastVisibleSection() const;
    int handleAt(int position) const;
    void updateSection(int section);
    void flipCheckAllIndicator();
    int tipsLabelSection(QObject *label) const;

    bool m_autoChangeCheckbox = true;
    bool m_checkStateChangable = true;
    QMap<int, CIconPushButton *> m_filterButtons;
    QMap<int, struTipsLabel *> m_tipsLabels;
    QList<int> m_sortableSections;
    CIconPushButton *m_checkAllIndicator = nullptr;
    bool m_checkAllIndicatorUp = false;
    bool m_doubleClickToResize = true;

    // The check value of every top-level row and how many are checked or
    // not, kept current row by row; invalid until the first full count.
    QList<QMetaObject::Connection> m_modelConnections;
    QVector<qint8> m_rowStates;
    bool m_rowStatesValid = false;
    bool m_trackingSuspended = false;
    int m_checkedRows = 0;
    int m_uncheckedRows = 0;

    int m_hoverSection = -1;
    int m_pressedSection = -1;
    int m_resizeSection = -1;
    int m_resizePressPosition = 0;
    int m_resizeOriginalSize = 0;
};

} // namespace Tovalin
