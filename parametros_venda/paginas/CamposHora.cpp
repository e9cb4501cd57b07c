/*
 * Turns each hour field's exit event into one pass over its edit: fill the gaps in the text, let
 * the member's check refuse it by throwing, convert it, and write the number only if it changed.
 * The check comes before the numeric column is touched, so a refused hour leaves the old number in
 * place.
 */
#include "parametros_venda/paginas/CamposHora.h"
#include "parametros_venda/paginas/Edicao.h"

#include <algorithm>
#include <stdexcept>

#include "frame_parametros/C_DetailGridXE.h"
#include "frame_parametros/RotinasXE.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

ui::DBEdit& Edicao(EditorDeHora& editor, const std::string& nome)
{
    auto* edicao = dynamic_cast<ui::DBEdit*>(editor.FindComponent(nome));
    if (!edicao) throw std::logic_error(editor.Name() + ": the hour field names no data-aware edit '" + nome + "'");
    return *edicao;
}

}  // namespace

void HoraExit(EditorDeHora& editor, const CampoHora& membro)
{
    if (!editor.MainTable) throw std::logic_error(editor.Name() + ": an hour field needs the editor's row");
    db::DataSet& linha = *editor.MainTable;
    ui::DBEdit& edicao = Edicao(editor, membro.edicao);
    std::string texto = edicao.EditText();
    // An entry of "1_:30" becomes "10:30" and an untouched "__:__" becomes "00:00".
    std::replace(texto.begin(), texto.end(), '_', '0');
    if (texto != edicao.EditText()) {
        edicao.SetText(texto);
        if (Editando(linha)) edicao.UpdateRecord();
    }
    if (membro.valida) membro.valida(editor, membro, texto);
    const double fracao = frame_parametros::HoraParaFracaoDia(texto);
    db::Field& numero = linha.FieldByName(membro.colunaNumero);
    // Returning before Edit spares an unchanged row the switch into edit state; Null counts as
    // different, so 0 over Null is written.
    if (!numero.IsNull() && numero.AsFloat() == fracao) return;
    linha.Edit();
    numero.SetAsFloat(fracao);
}

void PublicaCamposHora(ui::Publisher& p, const std::vector<CampoHora>& membros)
{
    for (const CampoHora& m : membros)
        p.DataHandler<EditorDeHora, ui::Component*>(m.edicao + "Exit",
                                                    [m](EditorDeHora& e, ui::Component*) { HoraExit(e, m); });
}

}  // namespace vorda::parametros_venda
