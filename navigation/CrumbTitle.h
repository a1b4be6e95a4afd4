// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtWidgets/QLabel>

namespace Tovalin {

// One title of CCrumb: elided to 192 pixels in the bar, whole in the fold
// list; reports hover and presses by its index and draws its own underline.
class CCrumbTitle : public QLabel
{
    Q_OBJECT
public:
    explicit CCrumbTitle(QWidget *parent = nullptr);

    void setIndex(int index) { m_index = index; }
    int index() const { return m_index; }
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }
    QString fullText() const { return m_fullText; }
    void setFullText(const QString &text) { m_fullText = text; }
    // Shows the whole text, or at most 192 pixels of it elided at the right.
    void refreshText();
    // Shows the whole text without a width limit (the fold list).
    void showFullText();
    // The title's look: a layout part and a colour part, set only when changed.
    void setLayoutSheet(const QString &styleSheet);
    void setColorSheet(const QString &styleSheet);

signals:
    void pressTitleIndex(int nIndex);
    void releaseTitleIndex(int nIndex);
    void enterTitleIndex(int nIndex);
    void leaveTitleIndex(int nIndex);

private slots:
    void on_drawUnderline(bool bDraw, int nIndex, bool bDrawLaseTitle);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applySheet();

    int m_index = -1;
    QString m_fullText;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_drawUnderline = false;
    bool m_defaultColorUnderline = false;
    QString m_layoutSheet;
    QString m_colorSheet;
};

} // namespace Tovalin
