// The Roadnet route import over a real host database: loads per uninterrupted run of a route key,
// the file's loading order on the orders, and malformed lines refused with nothing kept.
#include "roteirizacao/U_ImportacaoRoadnetRotas.h"

#include <gtest/gtest.h>

#include "frame_roteirizacao/Aplicacao.h"
#include "roteirizacao/retorno/Retorno.h"

namespace vorda::test {
namespace {

using roteirizacao::TF_ImportacaoRoadnetRotas;

// The fixture runs the Roadnet form on files given as raw bytes, with the six fields of a line
// separated by semicolons. Orders are grouped into loads by the route key in the last field.
// Refused orders give 0 and malformed lines give -1, both with nothing kept. A file that cannot be
// read raises an exception out of the form, where the PathFind import shows a box and returns -1.
class ImportacaoRoadnet : public Retorno, public ::testing::Test {
protected:
    ImportacaoRoadnet() : form(ui::Create<TF_ImportacaoRoadnetRotas>(&frame_roteirizacao::Application())) {}
    // Takes bytes and not lines, so that the tests control the line ends and can place invalid
    // characters.
    double Importa(const std::string& bytes) { return form->processaRetorno(Bytes(bytes), 1); }
    ui::Owned<TF_ImportacaoRoadnetRotas> form;
};

TEST_F(ImportacaoRoadnet, EachRunOfARouteKeyIsALoadWithTheFilesLoadingOrder)
{
    user.ExpectBox("Arquivo importado com sucesso!", ui::mrOk);
    // The keys run 0, 0, 8, 0, which makes three loads: the last line does not rejoin the first
    // load, because key 8 came between. The lines also vary what is tolerated: three spellings of
    // one plate, comma or point in the distance, and a seventh field that is ignored.
    EXPECT_EQ(Importa("ABC1234;12,5;1;2026-12-14;3001;0\r\n"
                      "ABC 1234 ;12,5;2;2026-12-14;3002;0;ignorado\r\n"
                      "ABC-1234;7;1;2026-12-14;3003;8\r\n"
                      "ABC-1234;3.25;1;2026-12-14;3004;0\r\n"),
              1);
    // Both lines of load 100 say 12,5 and the load has 12.5, so the distance is taken once and not
    // added up per order. The toll is 0, as no field of the layout carries one.
    EXPECT_EQ(Valor("SELECT group_concat(SEQUENCIAL_ROMANEIO || ':' || KM_FINAL || ':' || VALOR_PEDAGIO || ':' || "
                    "CODIGO_VEICULO, ' ') "
                    "FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO >= 100"),
              "100:12.5:0:5 101:7:0:5 102:3.25:0:5");
    // The loading order is the file's and the delivery order its reverse, so of the two orders in
    // load 100 the one loaded first is delivered second.
    EXPECT_EQ(
        Valor(
            "SELECT group_concat(SEQUENCIAL_PEDIDO || '>' || SEQUENCIAL_ROMANEIO || ':' || ORDEM_CARREGAMENTO || '/' "
            "|| "
            "ORDEM_ENTREGA, ' ') FROM (SELECT * FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO <= 3004 ORDER BY 1)"),
        "3001>100:1/2 3002>100:2/1 3003>101:1/1 3004>102:1/1");
    // The plate is stored as written apart from the blanks at its end.
    EXPECT_EQ(Valor("SELECT group_concat(PLACA, '|') FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\""),
              "ABC1234|ABC 1234|ABC-1234|ABC-1234");
}

TEST_F(ImportacaoRoadnet, RefusedOrdersAreListedAndNothingIsKept)
{
    const std::string antes = Estado();
    user.ExpectBox(roteirizacao::kPedidosNaoImportados, ui::mrOk);
    // Different route keys put the two lines in separate loads. The second is refused for its
    // plate, so it appears with order 0 although 3001 itself is acceptable.
    EXPECT_EQ(Importa("ABC1234;1;1;2026-12-14;3005;1\r\nZZZ9999;1;1;2026-12-14;3001;2\r\n"), 0);
    std::vector<std::string> recusas;
    for (const auto& i : form->Inconsistencias())
        recusas.push_back(std::to_string(static_cast<int>(i.pedido)) + " " + i.descricao);
    EXPECT_EQ(recusas,
              (std::vector<std::string>{"3005 O pedido está cancelado ou reprovado.", "0 Veículo não cadastrado."}));
    EXPECT_EQ(Estado(), antes);
}

// The bytes are a plain C string here, so a case cannot contain a NUL.
struct LinhaRuim {
    const char* nome;
    const char* bytes;
    // A part of the expected message; some cases give just the line and field and leave the
    // wording open.
    const char* motivo;
};

class LinhaRoadnetRuim : public ImportacaoRoadnet, public ::testing::WithParamInterface<LinhaRuim> {};

// A blank line is not skipped but fails at its second field. The comma that is valid in a distance
// is refused in the loading order, which must be whole. 2024-02-30 has the right shape and fails
// because the day does not exist. C3 A3 is "ã" in UTF-8, readable as two Windows-1252 characters,
// hence its own message.
INSTANTIATE_TEST_SUITE_P(
    Casos, LinhaRoadnetRuim,
    ::testing::Values(LinhaRuim{"TooFewFields", "ABC1234;1;1;2026-12-14;3001;1\r\nABC1234;1;2;2026-12-14\r\n",
                                "linha 2, campo SEQUENCIAL_PEDIDO: a linha tem 4 campos, esperados 6"},
                      LinhaRuim{"BlankLine", "ABC1234;1;1;2026-12-14;3001;1\r\n\r\n", "linha 2, campo DISTANCIA"},
                      LinhaRuim{"LoadingOrderWithComma", "ABC1234;1;1,5;2026-12-14;3001;1\r\n",
                                "linha 1, campo ORDEM_CARREGAMENTO: \"1,5\" não é um número"},
                      LinhaRuim{"NoSuchDate", "ABC1234;1;1;2024-02-30;3001;1\r\n",
                                "linha 1, campo DATA: \"2024-02-30\" não é uma data"},
                      LinhaRuim{"DateNotYearMonthDay", "ABC1234;1;1;14/12/2026;3001;1\r\n", "linha 1, campo DATA"},
                      LinhaRuim{"RouteKeyNotANumber", "ABC1234;1;1;2026-12-14;3001;R1\r\n", "linha 1, campo ROTA"},
                      LinhaRuim{"NotWindows1252Text", "ABC1234;1;1;2026-12-14;3001;1\r\n\x81\r\n",
                                "linha 2: o arquivo não é um texto Windows-1252"},
                      LinhaRuim{"Utf8Accents", "ABC1234;1;1;2026-12-14;3001;1\r\nS\xC3\xA3o;1;1;2026-12-14;3002;1\r\n",
                                "linha 2: o arquivo não está em Windows-1252"},
                      LinhaRuim{"InfiniteDistance", "ABC1234;inf;1;2026-12-14;3001;1\r\n", "linha 1, campo DISTANCIA"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(LinhaRoadnetRuim, IsRefusedNamingItsLineAndFieldAndKeepsNothing)
{
    // Several cases have a valid line before the bad one, so equality at the end also proves that
    // its load and order link are gone.
    const std::string antes = Estado();
    user.ExpectBoxContaining(GetParam().motivo, ui::mrOk);
    EXPECT_EQ(Importa(GetParam().bytes), -1);
    user.Verify();
    EXPECT_TRUE(user.Boxes().back().request.text.starts_with(roteirizacao::kFalhaImportacao));
    EXPECT_EQ(Estado(), antes);
}

TEST_F(ImportacaoRoadnet, AFileThatCannotBeReadEscapesToTheCallerAndChangesNothing)
{
    const std::string antes = Estado();
    // EXPECT_THROW with the base class accepts any standard exception, which leaves the concrete
    // type open.
    EXPECT_THROW(form->processaRetorno((lib.dir / "nao-existe.txt").string(), 1), std::exception);
    EXPECT_EQ(Estado(), antes);
}

TEST_F(ImportacaoRoadnet, AFileWithoutAnyOrderIsNoReturn)
{
    const std::string antes = Estado();
    user.ExpectBox("Não foi possível importar o arquivo!\nO arquivo selecionado não traz nenhum pedido.", ui::mrOk);
    EXPECT_EQ(Importa(""), -1);
    user.Verify();
    // An endless device is refused with an exception like the missing file, while the empty file
    // above gets a box and -1.
    EXPECT_THROW(form->processaRetorno("/dev/zero", 1), std::runtime_error);
    EXPECT_EQ(Estado(), antes);
}

}  // namespace
}  // namespace vorda::test
