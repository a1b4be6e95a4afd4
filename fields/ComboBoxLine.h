// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtWidgets/QLineEdit>

namespace Tovalin {

// A plain search edit with a clear icon at its right end; a click on the
// icon empties the text as a user edit would. Kept inside the library.
class CComboBoxLine : public QLineEdit
{
    Q_OBJECT
public:
    explicit CComboBoxLine(QWidget *parent = nullptr);
    ~CComboBoxLine() override;

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();
    QRect iconRect() const;

    bool m_clearPressed = false;
};

} // namespace Tovalin
