#include "itemviews/ItemEditorFactory.h"

namespace Tovalin {

CItemEditorFactory::CItemEditorFactory() = default;
// Qt's factory owns its creators: copying the map would delete them twice,
// so a copy or a move starts as a fresh factory.
CItemEditorFactory::CItemEditorFactory(const CItemEditorFactory &)
    : QItemEditorFactory()
{
}
CItemEditorFactory::CItemEditorFactory(CItemEditorFactory &&)
    : QItemEditorFactory()
{
}
CItemEditorFactory &CItemEditorFactory::operator=(const CItemEditorFactory &)
{
    return *this;
}
CItemEditorFactory &CItemEditorFactory::operator=(CItemEditorFactory &&)
{
    return *this;
}
CItemEditorFactory::~CItemEditorFactory() = default;

} // namespace Tovalin
