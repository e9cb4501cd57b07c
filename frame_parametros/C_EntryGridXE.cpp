/*
 * Keeps a list form's buttons and popup menu in step with its main query. The query's open, post
 * and delete events all lead to AtualizaBotoes, which reads the host's rights afresh, combines
 * them with the descendant's flags and the presence of a record, and hands each verdict to
 * Habilita. The flags are read only there, so a descendant has to set them before the query opens.
 */
#include "frame_parametros/C_EntryGridXE.h"

#include "frame_parametros/Formularios.h"
#include "frame_parametros/RotinasHostXE.h"

namespace vorda::frame_parametros {

namespace {

// A button's new enabled state; a hidden button keeps its own, and its menu item copies it.
void Habilita(ui::SpeedButton* botao, ui::MenuItem* item, bool habilitado)
{
    // The menu item takes the button's state, not habilitado: a hidden button that was disabled
    // keeps its item disabled even when habilitado is true.
    if (botao->Visible()) botao->SetEnabled(habilitado);
    if (item) item->SetEnabled(botao->Enabled());
}

}  // namespace

void TCF_EntryGridXE::Publish(ui::Publisher& p)
{
    TCF_Global_FormXE::Publish(p);
    p.Resource(Formulario("C_EntryGridXE.form"));
    p.Handler("FormCreate", &TCF_EntryGridXE::FormCreate);
    p.Handler("btnSairClick", &TCF_EntryGridXE::btnSairClick);
    p.Handler("MainTableAfterOpen", &TCF_EntryGridXE::MainTableAfterOpen);
    p.Handler("MainTableAfterPost", &TCF_EntryGridXE::MainTableAfterPost);
    p.Handler("MainTableAfterDelete", &TCF_EntryGridXE::MainTableAfterDelete);
    p.Field("btnNovo", &TCF_EntryGridXE::btnNovo);
    p.Field("btnAltera", &TCF_EntryGridXE::btnAltera);
    p.Field("btnExclui", &TCF_EntryGridXE::btnExclui);
    p.Field("btnLocaliza", &TCF_EntryGridXE::btnLocaliza);
    p.Field("btnPesquisa", &TCF_EntryGridXE::btnPesquisa);
    p.Field("btnFiltro", &TCF_EntryGridXE::btnFiltro);
    p.Field("btnImprime", &TCF_EntryGridXE::btnImprime);
    p.Field("btnSair", &TCF_EntryGridXE::btnSair);
    p.Field("MainTable", &TCF_EntryGridXE::MainTable);
    p.Field("dsMainTable", &TCF_EntryGridXE::dsMainTable);
    p.Field("qryEmpresa", &TCF_EntryGridXE::qryEmpresa);
    p.Field("dsEmpresa", &TCF_EntryGridXE::dsEmpresa);
    p.Field("Main_PopupMenu", &TCF_EntryGridXE::Main_PopupMenu);
    p.Field("Novo1", &TCF_EntryGridXE::Novo1);
    p.Field("Altera1", &TCF_EntryGridXE::Altera1);
    p.Field("Exclui1", &TCF_EntryGridXE::Exclui1);
    p.Field("Localizar", &TCF_EntryGridXE::Localizar);
    p.Field("LimparFiltro", &TCF_EntryGridXE::LimparFiltro);
    p.Field("Imprime1", &TCF_EntryGridXE::Imprime1);
    p.Field("Sair1", &TCF_EntryGridXE::Sair1);
}

void TCF_EntryGridXE::FormCreate(ui::Component*)
{
    FormularioCriado = true;
    Localizar->SetVisible(LocalizaFiltro());
    LimparFiltro->SetVisible(Localizar->Visible());
}

void TCF_EntryGridXE::btnSairClick(ui::Component*)
{
    Close();
}

void TCF_EntryGridXE::MainTableAfterOpen(db::DataSet&)
{
    AtualizaBotoes();
}

void TCF_EntryGridXE::MainTableAfterPost(db::DataSet&)
{
    AtualizaBotoes();
}

void TCF_EntryGridXE::MainTableAfterDelete(db::DataSet&)
{
    AtualizaBotoes();
}

// The rights query runs once per call, before the first button is touched, so an error in it
// leaves the buttons as they were.
void TCF_EntryGridXE::AtualizaBotoes()
{
    // The host's rights count as well as the descendant's flags, so that a user whom the host
    // denies insert or delete is not offered them.
    const DireitosDoUsuario direitos = LeDireitosDoUsuario();
    Habilita(btnNovo, Novo1, !notInsert && !direitos.NO_Insert);
    // Active is tested first, so IsEmpty is asked only of an open query. With a closed or empty
    // one, edit, print and delete go off while new can stay on.
    const bool registroAtual = MainTable->Active() && !MainTable->IsEmpty();
    Habilita(btnAltera, Altera1, registroAtual);
    Habilita(btnImprime, Imprime1, registroAtual);
    Habilita(btnExclui, Exclui1, registroAtual && !notDelete && !direitos.NO_Delete);
}

}  // namespace vorda::frame_parametros
