#pragma once
// A small host database for the remittance writers: company 1 with customers (accents, a long
// name, a delivery place, foreign and state-less addresses), products, orders with their items
// and vehicles; the selected orders under key 1 of VORDA.CLAUSULA_IN, the server's clock on
// 14/12/2026 and a scripted user.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "frame_roteirizacao/Biblioteca.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "platform/text/DateTime.h"
#include "platform/ui/ScriptedUser.h"
#include "roteirizacao/ConsultasRemessa.h"
#include "roteirizacao/remessa/ArquivosDaRemessa.h"

namespace vorda::test {

inline double Dia(int ano, int mes, int dia)
{
    return text::EncodeDateTime({ano, mes, dia});
}

class Remessa {
public:
    Remessa()
    {
        db::SetServerClock([] { return Dia(2026, 12, 14) + 0.75; });
        lib.host.Exec(R"(
INSERT INTO "VORDA_FIN.TIPO_CADASTRO" (ID_TIPO_CADASTRO, CODIGO) VALUES (1, 'VAREJO');
INSERT INTO "VORDA_FIN.REPRESENTANTE" (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES (10, 'CONCEIÇÃO REPRESENTAÇÕES');
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC, ENDERECO, NUMERO, BAIRRO, CIDADE, UF,
  CEP, LATITUDE, LONGITUDE, SITUACAO, ID_TIPO_CADASTRO) VALUES
 (123, 'Padaria São João Ltda', 'Padaria', '12.345.678/0001-90', 'Rua das Acácias', '45', 'Setor Oeste', 'Goiânia', 'GO',
  '74.110-010', '-16.686891', '-49.2647889', 'A', 1),
 (200, 'Distribuidora de Alimentos Três Irmãos do Cerrado', 'Três Irmãos', '98765432000110', 'Rua Sem Uso', '1', 'X',
  'São Paulo', 'SP', '01000000', '-23.5505', '-46.6333', 'I', NULL),
 (300, 'Importadora Estrangeira', NULL, NULL, 'Calle Uno', '1', 'B', 'Asunción', 'EX', NULL, NULL, NULL, 'A', NULL),
 (301, 'Cliente Exterior Minúsculo', NULL, NULL, 'Rua', '2', 'B', 'C', 'ex', NULL, NULL, NULL, 'A', NULL),
 (302, 'Cliente Sem Estado', NULL, NULL, 'Rua', '3', 'B', 'C', NULL, NULL, NULL, NULL, 'A', NULL);
INSERT INTO "VORDA_FIN.LOCAL_ENTREGA" (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP,
  LATITUDE, LONGITUDE) VALUES
 (7, 200, 'Avenida Brasil', '1000', 'Jardim América', 'Anápolis', 'go', '75.000-000', '-16.3', '-48.95');
INSERT INTO "VORDA_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA, QUANTIDADE_CAIXA,
  PESO_BRUTO, PESO_LIQUIDO, SITUACAO, CODIGO_UNIDADE_MEDIDA, TIPO_CLASSIFICACAO, CODIGO_MATERIAL) VALUES
 (1, 'P001', 'Pão francês', 3, 120, 0.55, 0.5, 0, 'UN', 'CCO', 1),
 (2, 'P002', 'Queijo Minas Frescal Artesanal Serra da Canastra', 4, 12, 5.2, 5, 0, 'KG', NULL, 1),
 (3, 'P003', 'Refrigerante; lata', 3, 6, 0.36, 0.2, 0, 'UN', NULL, 2),
 (4, 'P004', 'Produto inativo', 3, 1, 1, 1, 1, 'UN', NULL, 1);
INSERT INTO "VORDA_MAT.MATERIAL" (CODIGO_MATERIAL, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (1, 50, 60), (2, 51, 60);
INSERT INTO "VORDA_FRO.EQUIPAMENTO" (CODIGO_EQUIPAMENTO, NUMERO_PLACA, ATIVO_INATIVO, CAPACIDADE_CARGA, CAPACIDADE_M3) VALUES
 (5, 'ABC 1D23', 'A', 12000, 35.5), (6, 'XYZ9A87', 'I', 1, 1), (8, 'KLM 4E56', 'A', 800, NULL);
)");
        // Orders: 1001 three items; 1002 a delivery place and a shipped item; 1003 and 1004 customers
        // that the customer file leaves out; 1005 another company's; 1006 not selected.
        lib.host.Exec(
            "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
            " SEQUENCIAL_LOCAL_ENTREGA, CODIGO_REPRESENTANTE, SITUACAO, DATA_EMISSAO, DATA_ENTREGA, DATA_FATURAMENTO) "
            "VALUES"
            " (1001, 501, 1, 123, NULL, 10, 'F', " +
            D(2026, 12, 10) + ", " + D(2026, 12, 15) + ", " + D(2026, 12, 11) +
            "),"
            " (1002, 502, 1, 200, 7, NULL, 'F', " +
            D(2026, 12, 9) + ", NULL, " + D(2026, 12, 11) +
            "),"
            " (1003, 503, 1, 300, NULL, 10, 'F', " +
            D(2026, 12, 9) +
            ", NULL, NULL),"
            " (1004, 504, 1, 302, NULL, 10, 'F', " +
            D(2026, 12, 9) +
            ", NULL, NULL),"
            " (1005, 505, 2, 123, NULL, 10, 'F', " +
            D(2026, 12, 9) +
            ", NULL, NULL),"
            " (1006, 506, 1, 123, NULL, 10, 'F', " +
            D(2026, 12, 9) + ", NULL, NULL)");
        lib.host.Exec(R"(
INSERT INTO "VORDA_VEN.ITEM_PEDIDO" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,
  QUANTIDADE_EXPEDIDO, VALOR_UNITARIO, EXPEDIDO, MODO_EMBARQUE, TIPO_UNIDADE_MEDIDA) VALUES
 (1, 1001, 1, 10, NULL, 2.5, 0, NULL, 'U'),
 (2, 1001, 2, 12.5, NULL, 4, 0, NULL, 'K'),
 (3, 1001, 3, -5, NULL, 1, 0, NULL, 'U'),
 (4, 1002, 1, 2, 3, 2.5, 1, 'C', 'U'),
 (5, 1003, 3, 1, NULL, 1, 0, NULL, 'U'),
 (6, 1004, 3, 1, NULL, 1, 0, NULL, 'U'),
 (7, 1005, 3, 1, NULL, 1, 0, NULL, 'U'),
 (8, 1006, 3, 1, NULL, 1, 0, NULL, 'U');
INSERT INTO "VORDA.CLAUSULA_IN" (CHAVE, NUMERO) VALUES (1, 1001), (1, 1002), (1, 1003), (1, 1004), (1, 1005),
 (2, 5), (2, 6), (2, 8), (3, 50), (3, 51), (4, 60);
)");
    }
    ~Remessa() { db::SetServerClock({}); }

    static std::string D(int ano, int mes, int dia) { return std::to_string(Dia(ano, mes, dia)); }

    // A query of the library with one of the remittance statements.
    std::unique_ptr<db::Query> Consulta(const std::string& sql) const
    {
        auto consulta = std::make_unique<db::Query>();
        roteirizacao::consultas::Define(*consulta, sql);
        return consulta;
    }

    // The files of the export folder, by name.
    std::vector<std::string> Arquivos() const
    {
        std::vector<std::string> nomes;
        if (std::filesystem::exists(pasta))
            for (const auto& entrada : std::filesystem::directory_iterator(pasta))
                nomes.push_back(entrada.path().filename());
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

    Biblioteca lib;
    TempDir saida;
    std::filesystem::path pasta = saida / "exportacao" / "roteirizador";
    ui::ScriptedUser user;
    ui::ScopedUser scoped{user};
    // The writers run outside a send and without a window: their files take their names when
    // whole and their messages show at once.
    roteirizacao::ContextoDaRemessa contexto;
};

// The raw bytes of a file, split at CR LF (a lone CR or LF stays inside its line).
inline std::vector<std::string> Linhas(const std::filesystem::path& arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
        linhas.push_back(bytes.substr(inicio, fim - inicio));
    if (inicio != bytes.size()) linhas.push_back(bytes.substr(inicio) + "<no CR LF>");
    return linhas;
}

// `texto` followed by blanks up to `largura` bytes.
inline std::string B(const std::string& texto, std::size_t largura)
{
    return texto + std::string(largura - texto.size(), ' ');
}

}  // namespace vorda::test
