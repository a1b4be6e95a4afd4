#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFrame>

namespace Tovalin {

class CBaseComboBox;
class CSearchLine;

// A combo box and a search line side by side as one field, two sevenths and
// five sevenths of the width by default. The border line between them
// belongs to the combo box while it is hovered or focused.
class TOVALIN_EXPORT CComboBoxSearchLine : public QFrame
{
    Q_OBJECT
public:
    explicit CComboBoxSearchLine(QWidget *parent = nullptr);
    ~CComboBoxSearchLine() override;

    CBaseComboBox *comboBox() const { return m_comboBox; }
    CSearchLine *searchLine() const { return m_searchLine; }
    void setStretch(int comboBox, int searchLine);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setBorders(const QString &comboBox, const QString &searchLine);

    CBaseComboBox *m_comboBox;
    CSearchLine *m_searchLine;
};

} // namespace Tovalin
