#pragma once

#include "foundation/Global.h"
#include "itemviews/DropListView.h"

namespace Tovalin {

class CPushButton;

// A pop-up list with a push button along its bottom edge, one row high (an
// action below search suggestions, say). The button shows only while the
// list has rows.
class TOVALIN_EXPORT CBottomButtonListView : public CDropListView
{
    Q_OBJECT
public:
    explicit CBottomButtonListView(QWidget *parent = nullptr);
    ~CBottomButtonListView() override;

    void setButtonText(const QString &text);
    void showButton(bool show);
    CPushButton *bottomButton() const;

    void setMaxItemCount(int count) override;
    void updateView() override;

signals:
    void signalBottomButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CPushButton *m_bottomButton;
};

} // namespace Tovalin
