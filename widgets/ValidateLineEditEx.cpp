#include "widgets/ValidateLineEditEx.h"

#include "widgets/FileNameCharacters_p.h"

namespace Tovalin {

CValidateLineEditEx::CValidateLineEditEx(QWidget *parent)
    : CValidateLineEdit(FileNameCharacters::forbidden() + QLatin1Char('\''), parent)
{
    // The message lists the apostrophe first.
    setCustomMessage(tr("Input cannot contain any of the following characters:") + QLatin1Char('\n')
                     + FileNameCharacters::listed(QStringLiteral("'/\\:*?\"<>|")));
}

CValidateLineEditEx::~CValidateLineEditEx() = default;

} // namespace Tovalin
