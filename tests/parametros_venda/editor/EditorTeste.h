#pragma once
// The parameter editor over the company list in this process, on a host database with the case's
// rows, driven by the scripted user through the record editor (Altera, Novo) on company 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_parametros/BibliotecaXE.h"
#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "host/Accounts.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "platform/base/Abort.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/StdControls.h"
#include "support/Preenchimento.h"

namespace vorda::test {

using parametros_venda::F_ParametrosVenda;
using parametros_venda::F_ParametrosVendaDetalhe;
using parametros_venda::TF_ParametrosVenda;
using parametros_venda::TF_ParametrosVendaDetalhe;

class EditorTeste : public ::testing::Test {
protected:
    // A read-only user lacks the update right.
    explicit EditorTeste(const std::string& dados, bool somenteLeitura = false)
    {
        lib.host.Exec(dados);
        // A row that the editor saved carries the greatest-accumulation hour (0 when none was
        // given), which every save asks for: the cases start from such rows.
        lib.host.Exec(
            "UPDATE \"VORDA_VEN.PARAMETROS\" SET HR_EXECUCAO_MAIOR_ACUMULO = 0 WHERE "
            "HR_EXECUCAO_MAIOR_ACUMULO IS NULL");
        if (somenteLeitura) {
            host::CreateAccount(lib.host.db(),
                                {"LEITOR", kTestPassword, {false, true, false}, true, {}, kTestIterations});
            lib.Conecta("1", "LEITOR");
        } else {
            lib.Conecta("1");
        }
        lib.app.CreateForm(frame_parametros::F_PesquisaGlobalXE);
        lib.app.CreateForm(F_ParametrosVenda);
        F_ParametrosVenda->Show();
        user.SetBoxRule([](const ui::MessageBoxRequest& caixa) -> std::optional<ui::ModalResult> {
            if (caixa.text == "Dados alterados. Deseja gravar o registro?") return ui::mrNo;
            return std::nullopt;
        });
    }
    ~EditorTeste() override
    {
        ui::FreeAndNil(editor);
        lib.app.FreeInOrder(F_ParametrosVenda, frame_parametros::F_PesquisaGlobalXE);
    }

    db::Query& Linha() { return *F_ParametrosVenda->MainTable; }
    // The company row as the case wants it, read again by the list.
    void Prepara(const std::string& atribuicoes)
    {
        if (!atribuicoes.empty())
            lib.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET " + atribuicoes + " WHERE CODIGO_EMPRESA = 1");
        Linha().Close();
        Linha().Open();
        ASSERT_TRUE(Linha().Locate("CODIGO_EMPRESA", db::Variant::Integer(1)));
    }
    TF_ParametrosVendaDetalhe& NovoEditor()
    {
        ui::FreeAndNil(editor);
        editor = ui::Create<TF_ParametrosVendaDetalhe>(F_ParametrosVenda, &F_ParametrosVendaDetalhe);
        return *editor;
    }
    void Altera() { NovoEditor().AlteraRegistro(Linha()); }
    void Novo() { NovoEditor().NovoRegistro(Linha()); }
    std::string NaBase(const std::string& sql) const { return lib.host.Text(sql); }
    // A column (or an expression of its columns) of company 1's row as stored.
    std::string Coluna(const std::string& coluna) const
    {
        return NaBase("SELECT " + coluna + " FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1");
    }
    // The edit saved ("B_Grava") and the row opened again in a new editor; then each case's
    // column holds what the case stores (`coluna`, `gravado`, named by its `controle`).
    template <class Casos>
    void GravaEConfere(const Casos& casos)
    {
        user.Click("B_Grava");
        Altera();
        user.Verify();
        for (const auto& c : casos) EXPECT_EQ(Coluna(c.coluna), c.gravado) << c.controle;
    }
    // Leaves the focused edit for `destino` (of the form named, else the editor); an exit that
    // refuses keeps the user where it was.
    void Deixa(const std::string& destino, const std::string& formulario = {})
    {
        user.Do(
            "leaves for " + destino,
            [destino](ui::Form& f) {
                try {
                    f.Find<ui::Control>(destino).SetFocus();
                } catch (const app::EAbort&) {}
            },
            formulario);
    }
    // Empties an edit, as deleting all its text does.
    void Limpa(const std::string& edicao, const std::string& formulario = {})
    {
        user.Do(
            "empties " + edicao, [edicao](ui::Form& f) { f.Find<ui::CustomEdit>(edicao).SetText(""); }, formulario);
    }
    // Selects the whole text of an edit, so that what is typed next replaces it.
    void Seleciona(const std::string& edicao, const std::string& formulario = {})
    {
        user.Do(
            "selects the text of " + edicao, [edicao](ui::Form& f) { f.Find<ui::CustomEdit>(edicao).SelectAll(); },
            formulario);
    }
    // The first column of every row the search dialog offers.
    static std::vector<std::string> Oferecidos()
    {
        std::vector<std::string> valores;
        db::DataSet& linhas = *frame_parametros::F_PesquisaGlobalXE->cdsMain;
        for (linhas.First(); !linhas.Eof(); linhas.Next()) valores.push_back(linhas.Fields(0).AsString());
        linhas.First();
        return valores;
    }

    BibliotecaXE lib;
    ui::ScriptedUser user;
    ui::ScopedUser escopo{user};
    TF_ParametrosVendaDetalhe* editor = nullptr;
};

}  // namespace vorda::test
