#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/db/datasets/DataSet.h"
#include "platform/db/datasets/Field.h"
#include "platform/ui/Form.h"

namespace vorda::frame_parametros {

// The visual root of the parameters library's forms: the tool-bar band, Enter-key navigation and
// the update flags of dataset fields.
class TCF_Global_FormXE : public ui::Form {
public:
    explicit TCF_Global_FormXE(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);

    // Enter moves the focus to the next control; in a data grid it selects the next column,
    // from the last one back to the first.
    void FormKeyPress(ui::Component* Sender, char32_t& Key);

    // Each named field of DataSet gets exactly Flags and loses its required mark; a name that
    // the dataset does not have raises the dataset's "field not found" error.
    static void SetFlagField(db::DataSet& DataSet, std::initializer_list<std::string_view> Field,
                             db::ProviderFlag Flags);
    static void SetFlagField(db::DataSet& DataSet, std::span<const std::string> Field, db::ProviderFlag Flags);
    // The named key fields get exactly in update, in where and in key; every other field leaves
    // the where clause, keeping its other flags.
    static void SetFlagKey(db::DataSet& DataSet, std::initializer_list<std::string_view> Keys);

protected:
    // The filter component of the original component set does not exist on this platform, so
    // the search for one finds none and the filter menu items stay hidden.
    bool LocalizaFiltro() const { return false; }
    // Enter on a data grid: the next column, wrapping to the first. True when the focused
    // control is a data grid.
    bool ProximaColunaDaGrade();
};

// The host's rights of the current user (true = withheld), read with the rights statement.
struct DireitosDoUsuario {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
DireitosDoUsuario LeDireitosDoUsuario();

}  // namespace vorda::frame_parametros
