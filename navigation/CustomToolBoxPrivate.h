// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>

class QVBoxLayout;
class QWidget;

namespace Tovalin {

class CCustomToolBox;
class CToolBoxButton;

// Pages of CCustomToolBox: a title button above a content widget each.
class CCustomToolBoxPrivate : public QObject
{
    Q_OBJECT
public:
    struct Page
    {
        CToolBoxButton *button = nullptr;
        QWidget *widget = nullptr;
    };

    explicit CCustomToolBoxPrivate(CCustomToolBox *box);

    bool isValid(int index) const { return index >= 0 && index < m_pages.size(); }
    int indexOfWidget(const QObject *widget) const;
    int indexOfButton(const QObject *button) const;
    void rebuildLayout();
    void resetButtonRoles();
    // Takes the page out of the list and the layout; the widget stays.
    void removePage(int index);
    void setExpanded(int index, bool expand);

    void OnButtonClicked();
    void OnWidgetDestroyed(QObject *object);

    CCustomToolBox *q_ptr;
    QList<Page> m_pages;
    QVBoxLayout *m_layout = nullptr;
};

} // namespace Tovalin
