#pragma once

#include "foundation/Global.h"
#include "fields/SearchLine.h"

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtGui/QColor>

class QLineEdit;

namespace Tovalin {

class CCustomBorder;
class CMultipleLabelWidget;
class CTextDelegate;

// A search field that collects several searches, each a title (what to
// search in) and a keyword. Typing lists the registered titles with the
// keyword after each; choosing one turns the pair into a closable chip laid
// over the field and emits signalSearchMulti. Further keywords are typed
// between the chips.
class TOVALIN_EXPORT CMultiSearchLine : public CSearchLine
{
    Q_OBJECT
    Q_PROPERTY(QColor m_multiSearchTextColor READ multiSearchTextColor WRITE setMultiSearchTextColor)
    Q_PROPERTY(QColor m_multiSearchBdNormal READ multiSearchBdNormal WRITE setultiSearchBdNormal)
    Q_PROPERTY(QColor m_multiSearchBdHover READ multiSearchBdHover WRITE setMultiSearchBdHover)
    Q_PROPERTY(QColor m_multiSearchBdPress READ multiSearchBdPress WRITE setMultiSearchBdPress)
    Q_PROPERTY(QColor m_multiSearchBdDisable READ multiSearchBdDisable WRITE setMultiSearchBdDisable)
public:
    struct LabelInfo
    {
        int index = -1;
        QString title;
        QString text;
    };

    explicit CMultiSearchLine(QWidget *parent = nullptr);
    ~CMultiSearchLine() override;

    void addSearchTitle(const QString &title, const QString &caption);
    QString searchText() const { return m_searchText; }
    // Appends one record per chip, in ascending chip index.
    void getLabelList(QList<LabelInfo> &list) const;
    CMultipleLabelWidget *labelStrip() const { return m_labelWidget; }

    QColor multiSearchTextColor() const { return m_multiSearchTextColor; }
    // Passed on to the row painter at once.
    void setMultiSearchTextColor(const QColor &color);
    QColor multiSearchBdNormal() const { return m_multiSearchBdNormal; }
    void setultiSearchBdNormal(const QColor &color) { m_multiSearchBdNormal = color; }
    QColor multiSearchBdHover() const { return m_multiSearchBdHover; }
    void setMultiSearchBdHover(const QColor &color) { m_multiSearchBdHover = color; }
    QColor multiSearchBdPress() const { return m_multiSearchBdPress; }
    void setMultiSearchBdPress(const QColor &color) { m_multiSearchBdPress = color; }
    QColor multiSearchBdDisable() const { return m_multiSearchBdDisable; }
    void setMultiSearchBdDisable(const QColor &color) { m_multiSearchBdDisable = color; }

signals:
    void signalSearchMulti(int index, QString title, QString text);

protected slots:
    void onMultiSearchTextChanged(QString text);
    void onMultiLineEditPressed();
    void onMultiLabelClosed(int index);
    void onClearClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void itemSelectedEvent(const QModelIndex &index) override;
    void showListView() override;

private:
    void initSubControl();
    void placeStrip();
    void leaveChips();
    int stripAdjust() const;

    CTextDelegate *m_delegate = nullptr;
    CMultipleLabelWidget *m_labelWidget = nullptr;
    QMap<QString, QString> m_titleCaptions;
    QMap<int, LabelInfo> m_labels;
    QString m_searchText;
    QPointer<QLineEdit> m_keywordEdit;
    CCustomBorder *m_border = nullptr;
    int m_stripOffset = 0;
    QColor m_multiSearchTextColor;
    QColor m_multiSearchBdNormal;
    QColor m_multiSearchBdHover;
    QColor m_multiSearchBdPress;
    QColor m_multiSearchBdDisable;
};

} // namespace Tovalin
