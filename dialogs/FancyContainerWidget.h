#pragma once

#include "foundation/Global.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace Tovalin {

class AutoShadeContainer;
class CAutoShader;

// A frameless stay-on-top tool window with a thin close strip on top and a
// content area, optionally faded out by a shader.
class TOVALIN_EXPORT CFancyContainerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CFancyContainerWidget(QWidget *parent = nullptr, CAutoShader *shader = nullptr);
    ~CFancyContainerWidget() override;

    // The shader is not owned; a non-null one fades this widget.
    virtual void SetAutoShader(CAutoShader *shader);
    CAutoShader *GetAutoShader() const;
    // The default content widget.
    QWidget *GetUiWidget() const;
    void SetCloseBtnVisible(bool visible);
    void SetContentMargin(int top, int left, int right, int bottom);
    // The default content widget stays in the content area; an earlier
    // replacement leaves it.
    void SetContentWidget(QWidget *widget);

public slots:
    void OnCloseBtnClicked();

protected:
    void changeEvent(QEvent *event) override;
    void ResetLayout();

private:
    void retranslate();
    AutoShadeContainer *m_ui = nullptr;
    QPointer<CAutoShader> m_shader;
    QPointer<QWidget> m_contentWidget;
    int m_left = 0;
    int m_right = 0;
    int m_top = 0;
    int m_bottom = 0;
};

} // namespace Tovalin
