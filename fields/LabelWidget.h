#pragma once

#include "foundation/Global.h"

#include <QtGui/QColor>
#include <QtWidgets/QFrame>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace Tovalin {

// A small chip showing one chosen value: an optional title, the content and,
// when closable, a 24 x 24 close button. It sizes itself to its texts up to
// 200 pixels, elides what does not fit (the full text becomes the tooltip),
// and colours itself from one of three colour sets. A click on the close
// button is only reported; the owner deletes the chip.
class TOVALIN_EXPORT CLabelWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor m_closenormalblackColor READ closenormalblackColor WRITE setClosenormalblackColor DESIGNABLE true)
    Q_PROPERTY(QColor m_closehoverblackColor READ closehoverblackColor WRITE setClosehoverblackColor DESIGNABLE true)
    Q_PROPERTY(QColor m_closepressblackColor READ closepressblackColor WRITE setClosepressblackColor DESIGNABLE true)
    Q_PROPERTY(QColor m_closedisblackColor READ closedisblackColor WRITE setClosedisblackColor DESIGNABLE true)
    Q_PROPERTY(QColor m_closenormalblueColor READ closenormalblueColor WRITE setClosenormalblueColor DESIGNABLE true)
    Q_PROPERTY(QColor m_closehoverblueColor READ closehoverblueColor WRITE setClosehoverblueColor DESIGNABLE true)
    Q_PROPERTY(QColor m_closepressblueColor READ closepressblueColor WRITE setClosepressblueColor DESIGNABLE true)
    Q_PROPERTY(QColor m_closedisblueColor READ closedisblueColor WRITE setClosedisblueColor DESIGNABLE true)
    Q_PROPERTY(QColor m_closenormalwhiteColor READ closenormalwhiteColor WRITE setClosenormalwhiteColor DESIGNABLE true)
    Q_PROPERTY(QColor m_closehoverwhiteColor READ closehoverwhiteColor WRITE setClosehoverwhiteColor DESIGNABLE true)
    Q_PROPERTY(QColor m_closepresswhiteColor READ closepresswhiteColor WRITE setClosepresswhiteColor DESIGNABLE true)
    Q_PROPERTY(QColor m_closediswhiteColor READ closediswhiteColor WRITE setClosediswhiteColor DESIGNABLE true)
    Q_PROPERTY(QColor m_borderblackColor READ borderblackColor WRITE setBorderblackColor DESIGNABLE true)
    Q_PROPERTY(QColor m_borderblueColor READ borderblueColor WRITE setBorderblueColor DESIGNABLE true)
    Q_PROPERTY(QColor m_bgblackColor READ bgblackColor WRITE setBgblackColor DESIGNABLE true)
    Q_PROPERTY(QColor m_bgblueColor READ bgblueColor WRITE setBgblueColor DESIGNABLE true)
    Q_PROPERTY(QColor m_fontblackColor READ fontblackColor WRITE setFontblackColor DESIGNABLE true)
    Q_PROPERTY(QColor m_fontblueColor READ fontblueColor WRITE setFontblueColor DESIGNABLE true)
    Q_PROPERTY(QColor m_fontwhiteColor READ fontwhiteColor WRITE setFontwhiteColor DESIGNABLE true)
public:
    enum LabelWidgetCloseColorMode { LabelWidgetBlack = 0, LabelWidgetBlue = 1, LabelWidgetWhite = 2 };
    Q_ENUM(LabelWidgetCloseColorMode)
    enum LabelWidgetTypeMode { LabelWidgetNoClose = 0, LabelWidgetClosable = 1 };
    Q_ENUM(LabelWidgetTypeMode)
    enum LabelWidgetHeightType { LabelWidgetSmall = 0, LabelWidgetMedium = 1, LabelWidgetLarge = 2 };
    Q_ENUM(LabelWidgetHeightType)

    explicit CLabelWidget(QWidget *parent = nullptr);
    ~CLabelWidget() override;

    void setLabelText(const QString &title, const QString &content);
    QString labelTitle() const { return m_title; }
    QString labelContent() const { return m_content; }

    void setColorMode(LabelWidgetCloseColorMode mode);
    LabelWidgetCloseColorMode colorMode() const { return m_colorMode; }
    void setCustomColor(QColor color);
    void setTypeMode(LabelWidgetTypeMode mode);
    LabelWidgetTypeMode typeMode() const { return m_typeMode; }
    // A closable chip is never 20 high: LabelWidgetSmall is ignored then.
    void setHeightType(LabelWidgetHeightType type);
    LabelWidgetHeightType heightType() const { return m_heightType; }
    // Underlines the content while hovered (chips without close button).
    void setUnderLine(bool on);
    void setCloseBtnVisible(bool visible);
    bool closeBtnVisible() const;

    QColor closenormalblackColor() const { return m_closenormalblackColor; }
    void setClosenormalblackColor(const QColor &color) { m_closenormalblackColor = color; }
    QColor closehoverblackColor() const { return m_closehoverblackColor; }
    void setClosehoverblackColor(const QColor &color) { m_closehoverblackColor = color; }
    QColor closepressblackColor() const { return m_closepressblackColor; }
    void setClosepressblackColor(const QColor &color) { m_closepressblackColor = color; }
    QColor closedisblackColor() const { return m_closedisblackColor; }
    void setClosedisblackColor(const QColor &color) { m_closedisblackColor = color; }
    QColor closenormalblueColor() const { return m_closenormalblueColor; }
    void setClosenormalblueColor(const QColor &color) { m_closenormalblueColor = color; }
    QColor closehoverblueColor() const { return m_closehoverblueColor; }
    void setClosehoverblueColor(const QColor &color) { m_closehoverblueColor = color; }
    QColor closepressblueColor() const { return m_closepressblueColor; }
    void setClosepressblueColor(const QColor &color) { m_closepressblueColor = color; }
    QColor closedisblueColor() const { return m_closedisblueColor; }
    void setClosedisblueColor(const QColor &color) { m_closedisblueColor = color; }
    QColor closenormalwhiteColor() const { return m_closenormalwhiteColor; }
    void setClosenormalwhiteColor(const QColor &color) { m_closenormalwhiteColor = color; }
    QColor closehoverwhiteColor() const { return m_closehoverwhiteColor; }
    void setClosehoverwhiteColor(const QColor &color) { m_closehoverwhiteColor = color; }
    QColor closepresswhiteColor() const { return m_closepresswhiteColor; }
    void setClosepresswhiteColor(const QColor &color) { m_closepresswhiteColor = color; }
    QColor closediswhiteColor() const { return m_closediswhiteColor; }
    void setClosediswhiteColor(const QColor &color) { m_closediswhiteColor = color; }
    QColor borderblackColor() const { return m_borderblackColor; }
    void setBorderblackColor(const QColor &color) { m_borderblackColor = color; }
    QColor borderblueColor() const { return m_borderblueColor; }
    void setBorderblueColor(const QColor &color) { m_borderblueColor = color; }
    QColor bgblackColor() const { return m_bgblackColor; }
    void setBgblackColor(const QColor &color) { m_bgblackColor = color; }
    QColor bgblueColor() const { return m_bgblueColor; }
    void setBgblueColor(const QColor &color) { m_bgblueColor = color; }
    QColor fontblackColor() const { return m_fontblackColor; }
    void setFontblackColor(const QColor &color) { m_fontblackColor = color; }
    QColor fontblueColor() const { return m_fontblueColor; }
    void setFontblueColor(const QColor &color) { m_fontblueColor = color; }
    QColor fontwhiteColor() const { return m_fontwhiteColor; }
    void setFontwhiteColor(const QColor &color) { m_fontwhiteColor = color; }

signals:
    void sigLabelWidgetClose(CLabelWidget *pMyLabelWidget);
    // For hosts; the chip itself never emits it.
    void sigLabelWidgetPress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onCloseBtnClicked(bool checked);

private:
    void setColor(LabelWidgetCloseColorMode mode);
    void applyColors(bool enabled, bool takeTextColor);
    void setCloseIcon(const QColor &color);
    void setCloseIconState(int state);
    void updateLayoutMargins();
    void arrangeTexts();
    void hoverChanged(bool hovered);

    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QHBoxLayout *m_layout = nullptr;
    LabelWidgetCloseColorMode m_colorMode = LabelWidgetBlack;
    LabelWidgetTypeMode m_typeMode = LabelWidgetClosable;
    QColor m_customColor;
    LabelWidgetHeightType m_heightType = LabelWidgetMedium;
    QString m_title;
    QString m_content;
    int m_maximumWidth = 200;
    bool m_underLine = false;
    QColor m_currentTextColor;
    bool m_hovered = false;
    bool m_restyling = false;
    QColor m_closenormalblackColor;
    QColor m_closehoverblackColor;
    QColor m_closepressblackColor;
    QColor m_closedisblackColor;
    QColor m_closenormalblueColor;
    QColor m_closehoverblueColor;
    QColor m_closepressblueColor;
    QColor m_closedisblueColor;
    QColor m_closenormalwhiteColor;
    QColor m_closehoverwhiteColor;
    QColor m_closepresswhiteColor;
    QColor m_closediswhiteColor;
    QColor m_borderblackColor;
    QColor m_borderblueColor;
    QColor m_bgblackColor;
    QColor m_bgblueColor;
    QColor m_fontblackColor;
    QColor m_fontblueColor;
    QColor m_fontwhiteColor;
};

} // namespace Tovalin
