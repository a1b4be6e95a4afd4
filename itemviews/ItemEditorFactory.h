#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QItemEditorFactory>

namespace Tovalin {

// An item-editor factory of the library's own type for hosts that install one
// (QItemEditorFactory::setDefaultFactory or on a delegate); it adds nothing.
class TOVALIN_EXPORT CItemEditorFactory : public QItemEditorFactory
{
public:
    CItemEditorFactory();
    CItemEditorFactory(const CItemEditorFactory &other);
    CItemEditorFactory(CItemEditorFactory &&other);
    CItemEditorFactory &operator=(const CItemEditorFactory &other);
    CItemEditorFactory &operator=(CItemEditorFactory &&other);
    ~CItemEditorFactory() override;
};

} // namespace Tovalin
