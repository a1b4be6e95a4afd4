/*
 * Shows a notice that stays open while the caller winds its work down. The constructor reduces the
 * inherited row to the cancel button, sets an optional animation beside the text, and swaps the
 * inherited reject for a handler that only reports the request.
 */
#include "dialogs/CancelDialog.h"

#include <QtGui/QMovie>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace Tovalin {

CCancelDialog::CCancelDialog(QWidget *parent, const QString &text, const QString &cancellingText,
                             const QString &moviePath)
    : CBaseDialogWithBottom(parent)
{
    SetCancelBtnVisible(true);
    SetConfirmBtnVisible(false);
    setFixedSize(400, 180);

    m_textLabel = new QLabel(text);
    m_textLabel->setWordWrap(true);
    m_textLabel->setAlignment(Qt::AlignCenter);

    auto *layout = new QHBoxLayout(GetSetUpUiWidget());
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    // With an empty path no label is made, and the text has the row to itself.
    if (!moviePath.isEmpty()) {
        auto *movieLabel = new QLabel;
        auto *movie = new QMovie(moviePath, QByteArray(), this);
        movie->setScaledSize(QSize(54, 54));
        movieLabel->setMovie(movie);
        movie->start();
        movieLabel->setAlignment(Qt::AlignCenter);
        layout->addWidget(movieLabel, 0);
    }
    layout->addWidget(m_textLabel, 1);

    QPushButton *cancel = GetCancelBtn();
    // Drops the link to reject made by the base constructor; with it, the click would also close
    // the dialog.
    disconnect(cancel, &QPushButton::clicked, nullptr, nullptr);
    connect(cancel, &QPushButton::clicked, this, [this, cancel, cancellingText]() {
        // Once hidden, the button cannot be clicked a second time.
        cancel->hide();
        m_textLabel->setText(cancellingText);
        emit SignalCancel();
    });
}

CCancelDialog::~CCancelDialog() = default;

} // namespace Tovalin
