// The save of a company row with every switch on: the editor's save (the 68 rules with their
// look-ups, the job statements and the apply, in one transaction) against running the same
// statements through the raw SQLite API (each prepared, stepped to its end and finalized, in a
// transaction that is rolled back so that every round starts from the same jobs). The statements
// are those the save runs, recorded from one save; those a host procedure runs inside a call are
// left to the call, and the transaction's own statements to the replay. Best of several rounds each; prints the times
// and their ratio.

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/U_Global_Library.h"
#include "host/Accounts.h"
#include "host/HostDatabase.h"
#include "host/HostSession.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedUser.h"

#include <sqlite3.h>

#include "bench/RawSqlite.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace vorda;
using namespace bench;
constexpr int kRounds = 5;
constexpr int kSaves = 20;

// The company with every switch of the save on and data that every rule accepts.
constexpr const char* kEmpresa = R"(
INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa Um'), (2, 'Empresa Dois');
INSERT INTO "VORDA.CONFIG_VORDA" (CALCULO_FATURAMENTO) VALUES ('METODO_M');
INSERT INTO "VORDA_VEN.CATEGORIA_PEDIDO" (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, OPERACAO) VALUES (41, 'Remessa', 1, 'R');
INSERT INTO "VORDA_FIN.ESPECIE_TITULO" (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (41, 'DUP', 'Duplicata');
INSERT INTO "VORDA_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA, VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO) VALUES
  (42, 21002, 'ICMS-ST', 1, 1, 1, 0);
INSERT INTO "VORDA_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (41, 'Comercial', 1);
INSERT INTO "VORDA_FRO.TIPO_DESPESA" (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES
  (41, 501, 'Pedágio', 'C'), (42, 502, 'Descarga', 'C'), (44, 504, 'Taxa', 'C');
INSERT INTO "VORDA_FRO.CATEGORIA_VIAGEM" (ID_CATEGORIA_VIAGEM, CODIGO, DESCRICAO) VALUES (41, 'ENT', 'Entrega');
INSERT INTO "VORDA_FIN.SITUACAO_CLIENTE" (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES (41, 'BLQ', 'Bloqueado');
INSERT INTO "VORDA_FIN.ESPECIE_COMISSAO" (SEQUENCIAL_ESPECIE_COMISSAO, CODIGO_ESPECIE, NOME) VALUES (41, 'EST', 'Estorno');
INSERT INTO "VORDA_FIN.TIPO_CADASTRO" (ID_TIPO_CADASTRO, CODIGO, DESCRICAO) VALUES (1, 'VAREJ', 'Varejo');
INSERT INTO "VORDA_FIN.TIPO_CADASTRO_USUARIO" (ID_TIPO_CADASTRO, USUARIO) VALUES (1, 'BENCH');
INSERT INTO "VORDA.AUTO_TEXTO" (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (41, 'Lembrete', 1), (42, 'Frete', 5), (43, 'Preço', 7);
INSERT INTO "VORDA_PCP.SETOR_INDUSTRIA" (ID_SETOR_INDUSTRIA, CODIGO_SETOR, DESCRICAO, ATIVO) VALUES (41, 'QUAL', 'Qualidade', 1);
INSERT INTO "VORDA_PCP.MOTIVO_BLOQUEIO" (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, ATIVO) VALUES (41, 'DEV', 'Devolução', 'B', 1);
INSERT INTO "VORDA_MAT.INTEGRACAO_API" (ID_INTEGRACAO_API, NOME) VALUES (41, 'Multi CT-e');
INSERT INTO "VORDA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (41, 'Recepção', 1);
INSERT INTO "VORDA_MAT.ESPECIE" (CODIGO_ESPECIE, DESCRICAO, INCIDE_VALOR_CUSTO, SOBREPOR_VALOR_CUSTO) VALUES (41, 'Estorno', 0, 0);
INSERT INTO "VORDA_MAT.TIPO_MOVIMENTACAO" (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO, CODIGO_ESPECIE, OPERACAO) VALUES (41, 'Estorno', 41, 'E');
INSERT INTO "VORDA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (41, 'Frete', 1);
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (41, 4101, 'Transportes', 1);
INSERT INTO "VORDA_VEN.TRANSPORTADORA" (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) VALUES (41, 'Transportes', 41, 1);
INSERT INTO "VORDA_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (41, 'Transportes', 41);
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, ATIVO_SAFE_TRACE) VALUES (101, 'Cliente', 1);
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO,
  LIMITA_DATA_ROMANEIO, DIAS_DATA_ROMANEIO, SERIE_NFE_ENT_PRODUTOR_RURAL, SERIE_NFE_SAI_PRODUTOR_RURAL,
  PROCESSA_BLOQUEIO_INATIVIDADE, QUANTIDADE_DIAS_DESBLOQUEADO, ULTIMA_COMPRA_REALIZADA, HORA_BLOQUEIO_INATIVIDADE,
  PROCESSA_BLOQUEIO_AUTOMATICO, HORA_BLOQUEIO_INADIMPLENCIA, UTILIZA_NUMERO_LOTE_RECEPCAO, UTILIZA_DATA_VALIDADE_RECEPCAO,
  CATEGORIA_FRETE_SAIDA, CATEGORIA_TRANSFERENCIA, SITUACAO_CLIENTE_AUTO_BLOQUEIO, ESPECIE_TITULO_ICMS,
  EMPRESA_LOCAL_ICMSST_ANT, CONTA_CONTABIL_ICMSST_ANT, ESPECIE_TITULO_ICMSST_ANT, OBJETO_CUSTO_ICMSST_ANT,
  ID_CATEGORIA_VIAGEM, UTILIZA_REMESSA_ARMAZENAGEM, TIPO_MOV_ARMAZENAGEM, GERA_ESTOQUE_IMPORTACAO_NOTA,
  ALMOXARIFADO_ESTOQUE_NOTA, TIPO_MOVIMENTACAO_IMPORTACAO, ESPECIE_COMISSAO_CANCELAMENTO, EMITENTE_ID_ENTIDADE,
  TIPO_MOV_ESTOQUE_CANCELAMENTO, IMPRIME_CANHOTO_PENDENTE_FAT, CANHOTO_PENDENTE_DIAS, SEQUENCIAL_TIPO_DESPESA_DESCAR,
  TAXA_ENTREGA_SETOR, DESPESA_TAXA_ENTREGA, UTILIZA_ALMOX_PADRAO_RECEPCAO, ALMOXARIFADO_PADRAO_RECEPCAO,
  CONDICAO_DESCONTO, SEQUENCIAL_TRANSPORTADORA, FORNECEDOR_FRETE,
  NOTIFICAR_TITULO_VENCENDO, ID_AUTO_TEXTO, HORA_NOTIFICACAO_LEMBRETE_TIT, CANCELAR_AUT_PEDIDOS, HR_EXECUCAO_JOB_CANCEL_PEDIDO,
  ATIVA_POLITICA_PONTUALIDADE, HR_EXECUCAO_JOB_PONTUALIDADE, PROCESSA_MAIOR_ACUMULO, HR_EXECUCAO_MAIOR_ACUMULO,
  PROCESSA_MAIOR_EXPOSICAO, HR_EXECUCAO_MAIOR_EXPOSICAO, LAYOUT_EXPORTACAO_DADOS, ID_TIPO_DESPESA_PEDAGIO,
  COTA_FATURAMENTO_ATE, COTA_QUANTIDADE_DIAS, HORA_SAIDA_FATURAMENTO, ID_TIPO_CADASTRO, ATIVA_HORARIO_PEDIDOS, HORA_INICIAL,
  HORA_FINAL, ID_AUTO_TEXTO_LIBERACAO_PRECO, ATIVAR_CONTROLE_DT_FATURAMENTO,
  DATA_INICIO_CONTROLE_FAT, ID_AUTO_TEXTO_LOGISTICA, ATIVA_BLOQUEIO_DEVOLUCAO, ID_SETOR_INDUSTRIA, ID_MOTIVO_BLOQUEIO,
  OBSERVACAO, CONTA_CORRENTE_FLEX_UTILIZA, CONTA_CORRENTE_FLEX_INICIO, ATIVAR_INTEGRACAO_MULTI_CTE,
  CODIGO_FILIAL_INTEG_MULTI_CTE, ID_INTEGRACAO_API_MULTI_CTE, DADOS_ADICIONAIS_DANFE)
VALUES (1, 1, 1, 1, 3, '920', '969', 1, 30, 60, 0.125, 1, 0.1875, 1, 1, 41, 41, 41, 41, 1, 42, 41, 41, 41, 1, 41, 1, 41, 41, 41,
  41, 41, 1, 2, 42, 1, 44, 1, 41, 'C', 41, 41, 1, 41, 0.25, 1, 0.2083, 1, 0.2917, 1, 0.3333, 1, 0.375, 3, 41, 1, 5, 1, 1,
  1, 0.3333, 0.75, 43, 1, 45000, 42, 1, 41, 41, 'obs', 1, 45000, 1, 1, 41,
  '<inicio_trecho_consumidor_final> texto <final_trecho_consumidor_final>');
)";

// The statements a save runs, as they were bound, less those a host procedure runs inside a call.
struct Gravador {
    std::vector<std::string> comandos;
    static int Rastreia(unsigned tipo, void* contexto, void* p, void*)
    {
        if (tipo != SQLITE_TRACE_STMT) return 0;
        auto* comando = static_cast<sqlite3_stmt*>(p);
        sqlite3* db = sqlite3_db_handle(comando);
        for (sqlite3_stmt* outro = sqlite3_next_stmt(db, nullptr); outro; outro = sqlite3_next_stmt(db, outro))
            if (outro != comando && sqlite3_stmt_busy(outro)) return 0;
        char* sql = sqlite3_expanded_sql(comando);
        const std::string texto = sql ? sql : "";
        sqlite3_free(sql);
        for (const char* controle : {"--", "BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE"})
            if (texto.rfind(controle, 0) == 0) return 0;
        static_cast<Gravador*>(contexto)->comandos.push_back(texto);
        return 0;
    }
};

double Repete(sqlite3* db, const std::vector<std::string>& comandos)
{
    double checksum = 0;
    Exec(db, "BEGIN IMMEDIATE");
    for (const std::string& sql : comandos) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) checksum += sqlite3_column_bytes(stmt, c);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " in " + sql);
    }
    Exec(db, "ROLLBACK");
    return checksum;
}

}  // namespace

int main()
{
    host::Connection connection = host::CreateHostDatabase(":memory:");
    sqlite3* db = connection.get();
    host::CreateAccount(db, {"BENCH", "senha-do-bench", {}, true, {}, 1000});
    Exec(db, kEmpresa);
    host::HostSession session(std::move(connection), "BENCH");

    frame_parametros::Application().CreateForm(frame_parametros::Global_Library);
    frame_parametros::Global_Library->DBXConnection->AttachHandle(session.Handle());
    ui::ScriptedUser user;
    ui::ScopedUser scoped{user};
    frame_parametros::Application().CreateForm(parametros_venda::F_ParametrosVenda);
    parametros_venda::TF_ParametrosVenda& lista = *parametros_venda::F_ParametrosVenda;
    lista.Show();
    auto* editor =
        ui::Create<parametros_venda::TF_ParametrosVendaDetalhe>(&lista, &parametros_venda::F_ParametrosVendaDetalhe);
    // The editor's save as its save button runs it, without the window.
    editor->MainTable = lista.MainTable;
    lista.Q_ObservacaoBloqueioDevolucao->Open();

    const auto grava = [&] {
        lista.MainTable->Edit();
        lista.MainTable->FieldByName("PERCENTUAL_LIMITE_TROCA").SetAsFloat(7);
        editor->Grava();
    };
    grava();  // the first save creates the jobs; the later ones keep them and renew the exposure job
    Gravador gravador;
    sqlite3_trace_v2(session.Handle(), SQLITE_TRACE_STMT, &Gravador::Rastreia, &gravador);
    grava();
    sqlite3_trace_v2(session.Handle(), 0, nullptr, nullptr);
    const std::string jobs = [&] {
        db::Query q(frame_parametros::Global_Library->DBXConnection);
        q.SQL.Add("SELECT COUNT(*) N FROM DBA_JOBS");
        q.Open();
        return q.Fields(0).AsString();
    }();

    double gravacao = 1e300, raw = 1e300, checksum = 0;
    for (int round = 0; round < kRounds; ++round) {
        auto start = Clock::now();
        for (int i = 0; i < kSaves; ++i) grava();
        gravacao = std::min(gravacao, Seconds(start) / kSaves);
        start = Clock::now();
        for (int i = 0; i < kSaves; ++i) checksum += Repete(session.Handle(), gravador.comandos);
        raw = std::min(raw, Seconds(start) / kSaves);
    }
    std::printf(
        "Save with every switch on (%zu statements, %s jobs): %.3f ms, raw SQLite %.3f ms, ratio %.2fx (target <= "
        "3x)\n",
        gravador.comandos.size(), jobs.c_str(), gravacao * 1e3, raw * 1e3, gravacao / raw);
    std::printf("(checksum %.0f)\n", checksum);
    ui::Free(editor);
    frame_parametros::Application().FreeInOrder(parametros_venda::F_ParametrosVenda, frame_parametros::Global_Library);
    return 0;
}
