/*
 * Handles contract objects through their property tables, passing each member's address to its
 * codec, so that no concrete contract class is named here.
 */
#include "platform/soap/Remotable.h"

#include <pugixml.hpp>

namespace vorda::soap {

void PropInfo::write(XmlWriter& w, pugi::xml_node e, const TRemotable& o, const ItemSpec& items) const
{
    codec->write(w, e, At(o), items);
}

void PropInfo::read(XmlReader& r, pugi::xml_node e, TRemotable& o, const ItemSpec& items) const
{
    codec->read(r, e, At(o), items);
}

std::vector<const ClassInfo*> ClassInfo::Levels() const
{
    std::vector<const ClassInfo*> levels;
    for (const ClassInfo* level = this; level; level = level->Base()) levels.insert(levels.begin(), level);
    return levels;
}

void DestroyOwned(TRemotable& object, const ClassInfo& level)
{
    // Two passes over one table: if an Object property is declared before an ObjectArray one, the
    // array is still released first. Value properties match neither pass.
    for (const Ownership step : {Ownership::ObjectArray, Ownership::Object})
        for (const PropInfo& prop : level.Properties())
            if (prop.ownership == step) prop.release(object);
}

bool Equal(const TRemotable& a, const TRemotable& b)
{
    // Compares table addresses; past this check one table's offsets fit both objects.
    if (&a.Class() != &b.Class()) return false;  // an element class shares its complex type's table
    for (const ClassInfo* level : a.Class().Levels())
        for (const PropInfo& prop : level->Properties())
            if (!prop.equal(a, b)) return false;
    return true;
}

}  // namespace vorda::soap
