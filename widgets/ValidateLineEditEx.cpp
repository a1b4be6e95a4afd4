#include "widgets/ValidateLineEditEx.h"

#include "foundation/DefaultText_p.h"
#include "widgets/FileNameCharacters_p.h"

#include <QtCore/QEvent>

namespace Tovalin {

CValidateLineEditEx::CValidateLineEditEx(QWidget *parent)
    : CValidateLineEdit(FileNameCharacters::forbidden() + QLatin1Char('\''), parent)
{
    retranslate();
}

void CValidateLineEditEx::changeEvent(QEvent *event)
{
    CValidateLineEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The message lists the apostrophe first; one set through SetRegExp stays.
void CValidateLineEditEx::retranslate()
{
    const char *const lead = QT_TR_NOOP("Input cannot contain any of the following characters:");
    const QString list = QLatin1Char('\n') + FileNameCharacters::listed(QStringLiteral("'/\\:*?\"<>|"));
    RenewDefaultText(this, "customMessage", customMessage(), QString::fromUtf8(lead) + list, tr(lead) + list,
                     [this](const QString &message) { setCustomMessage(message); });
}

CValidateLineEditEx::~CValidateLineEditEx() = default;

} // namespace Tovalin
