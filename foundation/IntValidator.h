#pragma once

#include "foundation/Global.h"

#include <QtGui/QIntValidator>

namespace Tovalin {

// An integer validator that refuses, rather than tolerates, every text whose
// value lies outside the range: a keystroke that would leave the range is
// taken back by the line edit at once.
class TOVALIN_EXPORT CIntValidator : public QIntValidator
{
    Q_OBJECT
public:
    explicit CIntValidator(QObject *parent = nullptr);
    CIntValidator(int bottom, int top, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
};

} // namespace Tovalin
