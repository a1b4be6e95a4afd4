#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFrame>

class QGridLayout;
class QProgressBar;

namespace Tovalin {

class CIconPushButton;
class CLabel;

// One row of an upload list: attachment icon, elided file name, a two-pixel
// progress line and retry and close buttons. The host switches the modes
// through the slots and feeds the line through getProgressBarHandle(). In
// the error mode the icon turns danger-coloured and both buttons stay; in
// the others the close button shows while hovered (the frame turns hover
// tracking on itself).
class TOVALIN_EXPORT CUpLoadFrame : public QFrame
{
    Q_OBJECT
public:
    enum UpMode {
        UpBegin = 0,
        UpRecycle = 1,
        UpError = 2,
        UpSuccess = 3
    };

    explicit CUpLoadFrame(QWidget *parent);
    ~CUpLoadFrame() override;

    bool setUpFileName(QString name);
    QString fileName() const;
    void setCurrrentTips(const QString &tips);
    QProgressBar *getProgressBarHandle() const;
    UpMode getUploadCtrlMode() const;

    CLabel *textLabel() const;
    CLabel *iconLabel() const;
    CIconPushButton *reverseButton() const;
    CIconPushButton *closeButton() const;

signals:
    void signalErrormode();
    void signalRecycleMode();
    void signalClick();
    void signalCloseBtnClicked();

public slots:
    virtual void UpErrMsg();
    virtual void Recycle();
    virtual void BeginUpload();
    virtual void UploadSUC();

private slots:
    virtual bool closeUpFrame();

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void retranslate();
    virtual void InitUI();
    virtual void setUpUI();
    virtual void InitConnect();
    void loadIcon(bool danger);
    void repolish(QWidget *widget);
    void updateAlignment();
    QString elided(const QString &name) const;

    CLabel *m_pTextLabel;
    CLabel *m_pIconLabel;
    QProgressBar *m_pProgressBar;
    CIconPushButton *m_pReverseBtn;
    CIconPushButton *m_pCloseBtn;
    QGridLayout *m_pLayout;
    QString m_strFileName;
    UpMode m_eMode;
};

} // namespace Tovalin
