#pragma once
// A small host database for the route imports: company 1 (PathFind) with its parameters, customers
// (one with a delivery place), vehicles (one active with an owner, one inactive), orders pending
// (3001 to 3004), cancelled (3005), of company 2 (3006) and already in load 77 (3007); the toll
// expense type 9 and the company's supplier; the server's clock on 14/12/2026 and a scripted user.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame_roteirizacao/Biblioteca.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "platform/text/DateTime.h"
#include "platform/ui/ScriptedUser.h"

namespace vorda::test {

inline constexpr double kHojeRetorno = 46370;  // 14/12/2026

class Retorno {
public:
    Retorno()
    {
        db::SetServerClock([] { return kHojeRetorno + 0.5; });
        lib.host.Exec(R"(
UPDATE "VORDA_FIS.EMPRESA" SET CGC = '11.222.333/0001-44' WHERE CODIGO_EMPRESA = 1;
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, FRETE_PADRAO, ATUALIZAR_COORDENADAS_CLIENTE,
  ID_CATEGORIA_VIAGEM, ID_TIPO_DESPESA_PEDAGIO, ROTEIRIZACAO_CROSSDOCKING) VALUES (1, 3, NULL, 1, 4, 9, 1), (2, 3, '2', 0, NULL, NULL, 0);
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, LATITUDE, LONGITUDE) VALUES
  (101, 'Mercado Um', '-1', '-1'), (102, 'Mercado Dois', '-2', '-2'), (103, 'Mercado Três', NULL, NULL);
INSERT INTO "VORDA_FIN.LOCAL_ENTREGA" (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, LATITUDE, LONGITUDE) VALUES (7, 102, '0', '0');
INSERT INTO "VORDA_FRO.PROPRIETARIO" (CODIGO_PROPRIETARIO, DESCRICAO, CNPJ_CPF) VALUES (1, 'Frota Própria', '11222333000144');
INSERT INTO "VORDA_FRO.EQUIPAMENTO" (CODIGO_EQUIPAMENTO, NUMERO_PLACA, ATIVO_INATIVO, CODIGO_PROPRIETARIO) VALUES
  (5, 'ABC-1234', 'A', 1), (6, 'XYZ-9A87', 'I', 1), (8, 'KLM-4E56', 'A', NULL);
INSERT INTO "VORDA_FRO.TIPO_DESPESA" (SEQUENCIAL_TIPO_DESPESA, DESCRICAO, ID_GRUPO_DESPESA, NECESSITA_APROVACAO) VALUES
  (9, 'Pedágio', 3, 1), (10, 'Pedágio livre', 3, NULL);
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (50, 'Empresa Um', '11.222.333/0001-44');
INSERT INTO "VORDA_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (900, 'Empresa Um', 50);
INSERT INTO "VORDA_VEN.ROMANEIO" (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (77, 1);
INSERT INTO "VORDA_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_LOCAL_ENTREGA, SITUACAO,
  SEQUENCIAL_ROMANEIO) VALUES
  (3001, 1, 101, NULL, 'F', NULL), (3002, 1, 102, 7, 'F', NULL), (3003, 1, 103, NULL, 'F', NULL),
  (3004, 1, 101, NULL, 'F', NULL), (3005, 1, 101, NULL, 'C', NULL), (3006, 2, 101, NULL, 'F', NULL),
  (3007, 1, 101, NULL, 'F', 77);
INSERT INTO "VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS" (ID_INCONSISTENCIA, SEQUENCIAL_PEDIDO, DESCRICAO_INCONSISTENCIA)
  VALUES (500, 3005, 'recusado antes');
UPDATE "VORDA.HOST_SEQUENCE" SET NEXT_NUMBER = 100 WHERE SEQUENCE_NAME = 'VORDA_VEN.SQ_ROMANEIO';
)");
    }
    ~Retorno() { db::SetServerClock({}); }

    // Writes a return file of these lines (CR LF) as Windows-1252 bytes and returns its path.
    std::string Arquivo(const std::vector<std::string>& linhas, const std::string& nome = "RETORNO.txt") const
    {
        std::string bytes;
        for (const auto& l : linhas) bytes += l + "\r\n";
        return Bytes(bytes, nome);
    }
    std::string Bytes(const std::string& bytes, const std::string& nome = "RETORNO.txt") const
    {
        const auto caminho = lib.dir / nome;
        std::ofstream(caminho, std::ios::binary) << bytes;
        return caminho.string();
    }

    // Every row of the tables an import may change, as text: equal before and after means that
    // nothing was kept.
    std::string Estado() const
    {
        static const char* const kTabelas[] = {"VORDA_VEN.ROMANEIO",
                                               "VORDA_VEN.RETORNO_ROTEIRIZADOR",
                                               "VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO",
                                               "VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS",
                                               "VORDA_VEN.PEDIDO",
                                               "VORDA_FIN.CLIENTE",
                                               "VORDA_FIN.LOCAL_ENTREGA",
                                               "VORDA_FRO.LANCAMENTO_DESPESA",
                                               "VORDA_FRO.ITEM_LANCAMENTO_DESPESA"};
        std::string estado;
        for (const char* tabela : kTabelas) {
            estado += std::string(tabela) + ":\n";
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(lib.host.db(), ("SELECT * FROM \"" + std::string(tabela) + "\" ORDER BY 1").c_str(), -1,
                               &s, nullptr);
            while (sqlite3_step(s) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(s); ++c) {
                    const auto* v = sqlite3_column_text(s, c);
                    estado += v ? reinterpret_cast<const char*>(v) : "~";
                    estado += '|';
                }
                estado += '\n';
            }
            sqlite3_finalize(s);
        }
        return estado;
    }

    std::string Valor(const std::string& sql) const { return lib.host.Text(sql); }

    Biblioteca lib;
    ui::ScriptedUser user;
    ui::ScopedUser scoped{user};
};

// A PathFind line: `texto` pieces at their 1-based positions, blanks elsewhere, `tamanho` long.
inline std::string LinhaPathFind(std::initializer_list<std::pair<std::size_t, std::string>> pecas, std::size_t tamanho)
{
    std::string linha(tamanho, ' ');
    for (const auto& [em, texto] : pecas) linha.replace(em - 1, texto.size(), texto);
    return linha;
}

inline std::string Cabecalho(const std::string& placa, const std::string& entregas, const std::string& distancia,
                             const std::string& pedagio)
{
    return LinhaPathFind({{1, "HEADER"}, {8, placa}, {25, entregas}, {76, distancia}, {84, pedagio}}, 90);
}

inline std::string Detalhe(const std::string& placa, const std::string& ordem, const std::string& cliente,
                           const std::string& pedido, const std::string& lat = "-16.1",
                           const std::string& lon = "-49.1")
{
    return LinhaPathFind({{8, placa}, {17, ordem}, {20, cliente}, {44, pedido}, {62, lat}, {73, lon}}, 82);
}

inline std::string DetalheRota(const std::string& rotaCodigo, const std::string& rotaId, const std::string& placa,
                               const std::string& ordem, const std::string& cliente, const std::string& pedido)
{
    return LinhaPathFind({{1, rotaCodigo},
                          {10, rotaId},
                          {35, placa},
                          {44, ordem},
                          {47, cliente},
                          {71, pedido},
                          {87, "POI-" + pedido},
                          {105, "-15.1"},
                          {116, "-47.2"}},
                         125);
}

}  // namespace vorda::test
