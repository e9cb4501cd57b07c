#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/PropertyValue.h"

// Form resources: the component tree of a form (or data module) as a small text beside its unit
// (U_Erro.form), compiled in with vorda_embed and read when the form is created.
//
// Format (one object per block, nested blocks are owned by the root and placed in their parent):
//
//   object F_Erro: TF_Erro               // the root: its name and its class name
//     Caption = 'Mensagem'               // texts in single quotes, '' for a quote; 'a' + 'b' joins
//     BorderStyle = bsNone               // identifiers: enumeration values, True/False, colours
//     Width = 420                        // numbers (also $FF hexadecimal)
//     Font.Style = [fsBold]              // sets in brackets
//     OnShow = FormShow                  // events name a published handler of the form class
//     object Memo1: Memo
//       Lines = ('first line' 'second')  // lists in parentheses (lines, items, statements)
//       PopupMenu = PopupMenu1           // references name another component of the tree
//     end
//     object PopupMenu1: PopupMenu
//       object Fechar1: MenuItem
//         Caption = 'Fechar'
//         ShortCut = 'Enter'             // shortcuts as texts: 'F3', 'Ctrl+Del', 'Esc'
//         OnClick = SpeedButton1Click
//       end
//     end
//   end
//
// A descendant form's resource starts with "inherited" instead of "object": it is read after its
// ancestor's, its "inherited X" blocks change components that the ancestor made (the class may be
// left out) and its "object" blocks add new ones. `OnClick = nil` removes an inherited binding.
// Comments run from // to the end of the line. Names and identifiers ignore case.
//
// Everything is checked when the form is created, and any fault fails loudly with the resource's
// name and line: an unknown class, property, event or handler, a handler of the wrong signature,
// a reference to no component, a published field without its component.
namespace vorda::ui {

class EResourceError : public EComponentError {
public:
    using EComponentError::EComponentError;
};

struct ResourceProperty {
    std::string path;  // "Caption", "Font.Style"
    PropertyValue value;
    int line = 0;
};

struct ResourceObject {
    bool inherited = false;
    std::string name;
    std::string className;  // may be empty on an inherited block
    int line = 0;
    std::vector<ResourceProperty> properties;
    std::vector<ResourceObject> children;
};

// Parses one resource text; throws EResourceError with "name:line: ..." on a syntax error.
ResourceObject ParseResource(std::string_view resourceName, std::string_view text);

// Reads resources onto an existing root (what Create does for a published class).
void ReadResources(Component& root, const HandlerTable& table);

// One line per component of the tree (name, class, parent, properties that a renderer or a test
// may want), for listings of a form that do not know its class.
std::string DescribeTree(const Component& root);

}  // namespace vorda::ui
