/*
 * Takes a code field from the search key to a validated code in the row. F3 clicks the search
 * button, the click opens the dialog and writes the chosen code, and PesquisaExit then runs just
 * as it does when the user leaves the edit. There membro.saida picks the variant, which works on
 * the code already in the row and puts the description into a column or a label. A refusal ends in
 * app::Abort, so membro.depois runs only for a code that was accepted.
 */
#include "parametros_venda/paginas/CamposPesquisa.h"

#include <cmath>
#include <stdexcept>

#include "frame_parametros/C_DetailGridXE.h"
#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "platform/base/Abort.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Publisher.h"
#include "platform/ui/StdControls.h"

namespace vorda::parametros_venda {

namespace {

db::DataSet& Linha(EditorDePesquisa& editor)
{
    if (!editor.MainTable) throw std::logic_error(editor.Name() + ": a look-up field needs the editor's row");
    return *editor.MainTable;
}

// Leaving a field of a row that is not being edited still writes into it (the editor keeps its
// row in edit; a row shown only for reading gets there through its read-only controls only).
void Escreve(db::DataSet& linha, const std::string& coluna, const db::Variant& valor)
{
    // An empty name stands for a column the member does not have; leaving before Edit keeps the
    // row's state unchanged in that case.
    if (coluna.empty()) return;
    if (linha.State() != db::DataSetState::Edit && linha.State() != db::DataSetState::Insert) linha.Edit();
    linha.FieldByName(coluna).SetValue(valor);
}

// A control of another type counts as missing. The names are plain strings in the member tables,
// so a wrong one shows up only when a handler asks for it.
template <class C>
C& Componente(EditorDePesquisa& editor, const std::string& nome)
{
    auto* c = dynamic_cast<C*>(editor.FindComponent(nome));
    if (!c) throw std::logic_error(editor.Name() + ": the look-up field names no control '" + nome + "'");
    return *c;
}

void Foca(ui::Control& controle)
{
    if (controle.CanFocus()) controle.SetFocus();
}

db::Variant DescricaoDoCodigo(EditorDePesquisa& editor, const CampoPesquisa& m, const db::Variant& codigo)
{
    // The session's condition replaces the fixed one; the two are not combined.
    const std::string condicao = m.busca.condicaoDaSessao ? m.busca.condicaoDaSessao(editor) : m.busca.condicao;
    return frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave, condicao, codigo);
}

// Descricao (D): the description follows the code, Null when no row matches.
void SaidaDescricao(EditorDePesquisa& editor, db::DataSet& linha, const CampoPesquisa& m)
{
    const db::Variant codigo = linha.FieldByName(m.coluna).Value();
    if (codigo.IsNull()) {
        if (!m.nuloMantemDescricao) Escreve(linha, m.colunaDescricao, db::Variant());
        return;
    }
    // With no matching row this writes Null over the old description, so a stale text cannot stay
    // beside a new code.
    Escreve(linha, m.colunaDescricao, DescricaoDoCodigo(editor, m, codigo));
}

// Existente (E): the typed text decides; an unknown code keeps the user in the edit.
void SaidaExistente(EditorDePesquisa& editor, db::DataSet& linha, const CampoPesquisa& m)
{
    ui::Control& edicao = Componente<ui::Control>(editor, m.edicao);
    // Emptiness is judged by the edit's text, with blanks counting as empty, but the code looked
    // up below comes from the column. The edit must therefore have passed its text to the row
    // before this runs.
    if (text::Trim(edicao.Text()).empty()) {
        Escreve(linha, m.colunaDescricao, db::Variant());
        if (m.limpaCodigo) Escreve(linha, m.coluna, db::Variant());
        return;
    }
    const db::Variant descricao = DescricaoDoCodigo(editor, m, linha.FieldByName(m.coluna).Value());
    if (!descricao.IsNull()) {
        Escreve(linha, m.colunaDescricao, descricao);
        return;
    }
    // The columns are cleared and the focus moved before Abort, because nothing after it runs.
    ui::MessageDlg(m.mensagem, m.icone, ui::mbOK);
    Escreve(linha, m.colunaDescricao, db::Variant());
    if (!m.mantemCodigo) Escreve(linha, m.coluna, db::Variant());
    if (m.focaNaRecusa) Foca(edicao);
    app::Abort();
}

// EntidadeAtiva (A): as Descricao; the entity of the row found must be active.
void SaidaEntidadeAtiva(EditorDePesquisa& editor, db::DataSet& linha, const CampoPesquisa& m)
{
    // Has to come first: the test below reads the description column that this call has just
    // written.
    SaidaDescricao(editor, linha, m);
    const db::Variant codigo = linha.FieldByName(m.coluna).Value();
    if (codigo.IsNull()) return;
    // Decides when the entity is not checked. For code 7 with no matching row, entidadePeloCodigo
    // still goes on to the check, with entity 0; without it the empty description ends the
    // validation here and the code is accepted.
    if (m.entidadePeloCodigo ? codigo.AsFloat() == 0
                             : m.colunaDescricao.empty() || linha.FieldByName(m.colunaDescricao).AsString().empty())
        return;
    const db::Variant entidade =
        frame_parametros::Busca(m.busca.tabela, m.colunaEntidade, m.busca.chave, m.busca.condicao, codigo);
    if (frame_parametros::EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsFloat()) != 0) return;
    ui::MessageDlg(m.mensagem, ui::mtError, ui::mbOK);
    app::Abort();
}

// Rotulo (L): the label shows the description; an unknown code keeps the user in the edit.
void SaidaRotulo(EditorDePesquisa& editor, db::DataSet& linha, const CampoPesquisa& m)
{
    ui::Control& edicao = Componente<ui::Control>(editor, m.edicao);
    ui::Label& rotulo = Componente<ui::Label>(editor, m.rotulo);
    const bool vazio = text::Trim(edicao.Text()).empty();
    // Text made only of blanks gets in here but brings no message, and the label is emptied below
    // whatever the look-up found.
    if (!edicao.Text().empty()) {
        const db::Variant descricao = DescricaoDoCodigo(editor, m, linha.FieldByName(m.coluna).Value());
        if (!descricao.IsNull()) {
            rotulo.SetCaption(descricao.AsString());
        } else if (!vazio) {
            ui::MessageDlg(m.mensagem, m.icone, ui::mbOK);
            if (m.limpaCodigo) Escreve(linha, m.coluna, db::Variant());
            if (m.focaNaRecusa) Foca(edicao);
            rotulo.SetCaption("");
            app::Abort();
        }
    }
    if (!vazio) return;
    rotulo.SetCaption("");
    // The Null test keeps a code that is already empty from putting the row into edit.
    if (m.limpaCodigo && !linha.FieldByName(m.coluna).IsNull()) Escreve(linha, m.coluna, db::Variant());
}

// Gives the company as SQL text: 12.0 becomes "12", without decimals, and a Null company becomes
// "NULL", which after "=" matches no row.
std::string TextoDaEmpresa(EditorDePesquisa& editor)
{
    const db::Variant empresa = Linha(editor).FieldByName("CODIGO_EMPRESA").Value();
    if (empresa.IsNull()) return "NULL";
    const double codigo = empresa.AsFloat();
    if (codigo == std::floor(codigo)) return std::to_string(static_cast<long long>(codigo));
    return empresa.AsString();
}

}  // namespace

std::string ComandoDePesquisa(EditorDePesquisa& editor, const std::string& pesquisa)
{
    // For company 3, a statement ending in "X = " comes out ending in "X = 3". One with another
    // ending is returned as it was, trailing blanks included.
    const std::string_view semEspaco = text::TrimRight(pesquisa);
    if (semEspaco.empty() || semEspaco.back() != '=') return pesquisa;
    return std::string(semEspaco) + " " + TextoDaEmpresa(editor);
}

void PesquisaKeyDown(EditorDePesquisa& editor, const CampoPesquisa& membro, ui::Word& Key)
{
    if (Key != ui::VK_F3) return;
    ui::Control& botao = Componente<ui::Control>(editor, membro.botao);
    // Without f3Guardado the click is passed on even to a disabled button, and cliqueGuardado may
    // still stop it in PesquisaClick.
    if (membro.f3Guardado && !botao.Enabled()) return;
    botao.Click();
}

namespace {

// The dialog, and the chosen code written and validated; a cancelled dialog changes nothing.
void PesquisaEEscolhe(EditorDePesquisa& editor, const CampoPesquisa& membro)
{
    if (!frame_parametros::F_PesquisaGlobalXE) throw std::logic_error("the search dialog is not created");
    // A member's own comando is used as it is returned; only the fixed statement is completed with
    // the company.
    const std::string comando = membro.comando ? membro.comando(editor) : ComandoDePesquisa(editor, membro.pesquisa);
    const db::Variant escolhido = frame_parametros::F_PesquisaGlobalXE->Open(
        comando, membro.colunaResultado, membro.colunaBusca, membro.operador, frame_parametros::pgWordSearch);
    if (escolhido.IsNull()) return;
    Escreve(Linha(editor), membro.coluna, escolhido);
    // A refusal here aborts out through PesquisaClick, which still runs depoisDaPesquisa.
    PesquisaExit(editor, membro);
}

}  // namespace

// What the button set aside before the search comes back however the search ends: chosen,
// cancelled or failed.
void PesquisaClick(EditorDePesquisa& editor, const CampoPesquisa& membro)
{
    // Checked before the focus moves and antesDaPesquisa runs, so a blocked click sets nothing
    // aside that would need bringing back.
    if (membro.cliqueGuardado && !Componente<ui::Control>(editor, membro.botao).Enabled()) return;
    if (membro.focaEdicao) Foca(Componente<ui::Control>(editor, membro.edicao));
    if (membro.antesDaPesquisa) membro.antesDaPesquisa(editor);
    if (!membro.depoisDaPesquisa) return PesquisaEEscolhe(editor, membro);
    try {
        PesquisaEEscolhe(editor, membro);
    } catch (...) {
        membro.depoisDaPesquisa(editor);
        // Passed on so that an Abort or an error still stops the caller.
        throw;
    }
    membro.depoisDaPesquisa(editor);
}

void PesquisaExit(EditorDePesquisa& editor, const CampoPesquisa& membro)
{
    db::DataSet& linha = Linha(editor);
    switch (membro.saida) {
        case SaidaPesquisa::Descricao:
            SaidaDescricao(editor, linha, membro);
            break;
        case SaidaPesquisa::Existente:
            SaidaExistente(editor, linha, membro);
            break;
        case SaidaPesquisa::EntidadeAtiva:
            SaidaEntidadeAtiva(editor, linha, membro);
            break;
        case SaidaPesquisa::Rotulo:
            SaidaRotulo(editor, linha, membro);
            break;
        case SaidaPesquisa::Propria:
            // A member without a routine accepts every code; one that returns false has already
            // told the user, so no message is shown here.
            if (membro.propria && !membro.propria(editor, membro)) app::Abort();
            break;
    }
    if (membro.depois) membro.depois(editor, membro);
}

void PublicaCamposPesquisa(ui::Publisher& p, const std::vector<CampoPesquisa>& membros)
{
    // Each handler holds its own copy of the member, so the vector may go away after publishing.
    for (const CampoPesquisa& m : membros) {
        p.DataHandler<EditorDePesquisa, ui::Component*>(
            m.edicao + "Exit", [m](EditorDePesquisa& e, ui::Component*) { PesquisaExit(e, m); });
        p.DataHandler<EditorDePesquisa, ui::Component*, ui::Word&, ui::ShiftState>(
            m.edicao + "KeyDown",
            [m](EditorDePesquisa& e, ui::Component*, ui::Word& Key, ui::ShiftState) { PesquisaKeyDown(e, m, Key); });
        p.DataHandler<EditorDePesquisa, ui::Component*>(
            m.botao + "Click", [m](EditorDePesquisa& e, ui::Component*) { PesquisaClick(e, m); });
    }
}

}  // namespace vorda::parametros_venda
