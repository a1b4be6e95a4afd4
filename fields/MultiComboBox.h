#pragma once

#include "foundation/Global.h"
#include "fields/EditComboBox.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>

namespace Tovalin {

class CMultipleLabelWidget;
class CScrollArea;

// A combo box whose list rows carry check boxes; every checked row shows as
// a closable chip over the box, and closing a chip unchecks its row. Chips
// may wrap onto further lines (the box grows up to a number of lines, then
// scrolls), may be folded into one chip and a "+n" counter, and a first row
// "全部" may check and uncheck every row at once.
class TOVALIN_EXPORT CMultiComboBox : public CEditComboBox
{
    Q_OBJECT
public:
    explicit CMultiComboBox(QWidget *parent = nullptr);
    ~CMultiComboBox() override;

    void setItemChecked(int row, bool checked);
    // Appends the checked rows in row order; the list is not emptied first.
    void currentIndexList(QList<int> &list) const;
    void deleteSelectedLabels();
    void showAllItem(bool show);
    void setHideTag(bool hide) { m_hideTag = hide; }
    void setMultiLine(bool multiLine) { m_multiLine = multiLine; }
    void setMaxLineCount(int count) { m_maxLineCount = count; }
    void setModel(QAbstractItemModel *model) override;

    // For hosts and checks: the chip lines, top to bottom.
    QList<CMultipleLabelWidget *> labelWidgets() const { return m_labelWidgets; }
    CScrollArea *scrollArea() const { return m_scrollArea; }

signals:
    void itemCheckChanged(int index, bool isChecked);

protected slots:
    void onCheckChanged(int index, bool isChecked);
    void onMultiLabelClosed(int index);
    void onClearClicked() override;

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void retranslate();
    void initSubControl();
    CMultipleLabelWidget *createLabelWidget();
    void updateLayout();
    void changeLabelWidget(int row);
    void removeIndexFromMap(int row);
    void deleteLabelWidget(CMultipleLabelWidget *line);
    void deleteAllLabel();
    void updateCombox();
    void placeChipArea();

    bool hasSelectAllRow() const;
    int firstValueRow() const;
    int checkedValueCount(int *first) const;
    QString rowText(int row) const;
    void addCheckedChip(int row);
    void removeUncheckedChip(int row);
    // Puts the first checked row in front of a lone counter and recounts.
    void updateCounter(CMultipleLabelWidget *line);
    CMultipleLabelWidget *counterLine() const;
    void updateSelectAllState();
    void checkAllRows(bool checked);
    void onLineOffset(CMultipleLabelWidget *line, int offset);
    void scrollChipsBy(int delta);
    int lineHeight() const;

    CScrollArea *m_scrollArea = nullptr;
    QList<CMultipleLabelWidget *> m_labelWidgets;
    QMap<CMultipleLabelWidget *, QSet<int>> m_lineRows;
    int m_currentLine = 0;
    bool m_hideTag = false;
    bool m_multiLine = false;
    int m_maxLineCount = 6;
    int m_lineOffset = 0;
    bool m_movingChip = false;
    bool m_showAll = false;
};

} // namespace Tovalin
