// The PathFind route import over a real host database: what a clean run keeps, what a refused,
// malformed or failing run leaves (nothing), the toll expense and the layout with route ids.
#include "roteirizacao/U_ImportacaoPathFindRotas.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "frame_roteirizacao/Aplicacao.h"
#include "platform/text/RecordReader.h"
#include "platform/text/Utf8.h"
#include "roteirizacao/retorno/Retorno.h"

namespace vorda::test {
namespace {

using roteirizacao::TF_ImportacaoPathFindRotas;

// The fixture joins the host database of Retorno with the import form, and its tests follow one
// pattern. They snapshot the tables with Estado() when nothing should be kept, write a file with
// Arquivo or Bytes, run the form and compare its result, the message box and the tables. The
// result is the id of the stored return, 0 when orders or routes were refused, and -1 when the run
// failed or the file was not accepted.
class ImportacaoPathFind : public Retorno, public ::testing::Test {
protected:
    // Base classes are built before members, so the Retorno part exists when the form is created,
    // and the form is destroyed ahead of it.
    ImportacaoPathFind() : form(ui::Create<TF_ImportacaoPathFindRotas>(&frame_roteirizacao::Application())) {}

    // Writes the lines to a file and runs it for company 1. comRotas picks processaRetorno14_6,
    // whose detail lines also carry route ids; the returned number is passed on untouched.
    double Importa(const std::vector<std::string>& linhas, bool comRotas = false)
    {
        const std::string arquivo = Arquivo(linhas);
        return comRotas ? form->processaRetorno14_6(arquivo, 1) : form->processaRetorno(arquivo, 1);
    }
    // Flattens the refusals to "order plate reason" in the order the form listed them, so a whole
    // list can be compared at once. Order 0 marks a refusal that concerns the route and not one
    // order.
    std::vector<std::string> Recusas() const
    {
        std::vector<std::string> textos;
        for (const auto& i : form->Inconsistencias())
            textos.push_back(std::to_string(static_cast<int>(i.pedido)) + " " + i.placa + " " + i.descricao);
        return textos;
    }

    // Shared by all calls within a test, so a property set on it, such as idTipoDespesaPedagio,
    // holds for the later imports of that test.
    ui::Owned<TF_ImportacaoPathFindRotas> form;
};

TEST_F(ImportacaoPathFind, CleanFileBecomesLoadsWithTheirOrdersInLoadingOrderAndKeepsTheFile)
{
    user.ExpectBox("Arquivo importado com sucesso!", ui::mrOk);
    // The details of the first route are out of sequence on purpose. Loading orders 2, 1 and 3
    // must come out as delivery orders 2, 3 and 1, the reverse within a load of three. The second
    // route spells the plate with a blank and must still find vehicle 5. The POLY line belongs to
    // the header before it, so load 100 gets the polyline and load 101 has none.
    const std::vector<std::string> linhas = {
        Cabecalho("ABC-1234", "3", "153.4", ""),
        LinhaPathFind({{1, "POLY"}, {17, "encoded~path"}}, 28),
        Detalhe("ABC-1234", "2", "101", "3001"),
        Detalhe("ABC-1234", "1", "102", "3002", "-16.5", "-49.5"),
        Detalhe("ABC-1234", "3", "103", "3003", "-16.7", "-49.7"),
        Cabecalho("ABC 1234", "1", "12", ""),
        Detalhe("ABC 1234", "1", "101", "3004"),
    };
    const double id = Importa(linhas);
    // The first stored return gets id 1, which the query on the accepted orders below relies on.
    EXPECT_EQ(id, 1);
    user.Verify();

    // Loads of the run are numbered from 100, so the filter leaves out lower numbers. The header
    // distance 153.4 must reach both kilometre columns. The COALESCE is needed because NULL joined
    // with || is NULL in SQLite, and group_concat would then drop load 101 from the text.
    EXPECT_EQ(
        Valor(
            "SELECT group_concat(SEQUENCIAL_ROMANEIO || ':' || CODIGO_VEICULO || ':' || KM_FINAL || ':' || "
            "KM_TOTAL_VIAGEM_ROTEIRIZACAO || ':' || VALOR_PEDAGIO || ':' || TIPO_TRANSPORTE || ':' || FRETE || ':' || "
            "CODIGO_MODALIDADE_FRETE || ':' || LIBERADO || ':' || LOCAL_EXPEDICAO || ':' || USUARIO_VISTO || ':' || "
            "COALESCE(POLYLINE_ROTEIRIZADOR, '-'), ' ') FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO >= 100"),
        "100:5:153.4:153.4:0:PR:E:0:1:L:TESTE:encoded~path 101:5:12:12:0:PR:E:0:1:L:TESTE:-");
    // The host derives loading and delivery orders from the file's loading order.
    EXPECT_EQ(
        Valor("SELECT group_concat(SEQUENCIAL_PEDIDO || '>' || SEQUENCIAL_ROMANEIO || ':' || ORDEM_CARREGAMENTO || "
              "'/' || ORDEM_ENTREGA || ':' || USUARIO_INCLUSAO_ROMANEIO, ' ') FROM (SELECT * FROM \"VORDA_VEN.PEDIDO\" "
              "WHERE SEQUENCIAL_PEDIDO <= 3004 ORDER BY 1)"),
        "3001>100:2/2:TESTE 3002>100:1/3:TESTE 3003>100:3/1:TESTE 3004>101:1/1:TESTE");
    // The accepted orders keep the plate as the file spells it, so 3004 shows the blank where the
    // others show the hyphen, although both spellings lead to the same vehicle.
    EXPECT_EQ(Valor("SELECT group_concat(SEQUENCIAL_PEDIDO || ':' || PLACA || ':' || ORDEM_CARREGAMENTO, ' ') FROM "
                    "\"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\" WHERE ID_RETORNO_ROTEIRIZADOR = 1"),
              "3001:ABC-1234:2 3002:ABC-1234:1 3003:ABC-1234:3 3004:ABC 1234:1");
    // The return row holds the file's name without its folder and the company passed to the call.
    EXPECT_EQ(
        Valor(
            "SELECT NOME_ARQUIVO || ':' || SITUACAO || ':' || CODIGO_EMPRESA FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\""),
        "RETORNO.txt:F:1");
    // Rebuilds the file byte by byte, with CR LF after the last line too, because the stored copy
    // must equal what was read and not a normalised text.
    std::string conteudo;
    for (const auto& l : linhas) conteudo += l + "\r\n";
    EXPECT_EQ(Valor("SELECT ARQUIVO FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\""), conteudo);
    // Equal content would not tell text from bytes in SQLite, so the storage class is checked as
    // well.
    EXPECT_EQ(Valor("SELECT typeof(ARQUIVO) FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\""), "blob");
    // Coordinates: the delivery place of 3002, the customers of the others.
    EXPECT_EQ(Valor("SELECT LATITUDE || ',' || LONGITUDE FROM \"VORDA_FIN.LOCAL_ENTREGA\""), "-16.5,-49.5");
    // Customer 102 keeps its old latitude -2, because the coordinates of order 3002 went to its
    // delivery place. Customers 101 and 103 take the latitude of their detail lines.
    EXPECT_EQ(Valor("SELECT group_concat(CODIGO_CLIENTE || '=' || COALESCE(LATITUDE, '-'), ' ') FROM "
                    "(SELECT * FROM \"VORDA_FIN.CLIENTE\" ORDER BY 1)"),
              "101=-16.1 102=-2 103=-16.7");
    EXPECT_TRUE(form->Inconsistencias().empty());
    // The row that remains is the earlier refusal of 3005. This file does not name that order, so
    // the run leaves its refusal alone.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\""), "1");
}

TEST_F(ImportacaoPathFind, RefusedOrdersAreListedAndNothingIsKept)
{
    // Taken before the run, so that equality at the end covers the load, the return row and the
    // order link that the first detail line would have produced.
    const std::string antes = Estado();
    user.ExpectBox(roteirizacao::kPedidosNaoImportados, ui::mrOk);
    // Order 3001 appears twice. The first line links it to load 100, and the second is then
    // refused because of that very link, which shows that the check sees the run's own uncommitted
    // changes. 3006, 3007 and 3005 each meet a different refusal, and the two unregistered plates
    // are refused as routes.
    EXPECT_EQ(Importa({
                  Cabecalho("ABC-1234", "5", "10", ""),
                  Detalhe("ABC-1234", "1", "101", "3001"),
                  Detalhe("ABC-1234", "2", "101", "3006"),
                  Detalhe("ABC-1234", "3", "101", "3007"),
                  Detalhe("ABC-1234", "4", "101", "3005"),
                  Detalhe("ABC-1234", "5", "101", "3001"),
                  Cabecalho("ZZZ-0000", "1", "10", ""),
                  Detalhe("ZZZ-0000", "1", "101", "3004"),
                  Cabecalho("XYZ-9A87", "0", "10", ""),
              }),
              0);
    user.Verify();
    // The list must follow the file's order. Nothing is listed for 3004 itself, as its route is
    // refused through the plate, with order 0.
    EXPECT_EQ(Recusas(), (std::vector<std::string>{
                             "3006 ABC-1234 O pedido não é da empresa selecionada.",
                             "3007 ABC-1234 O pedido já está vinculado ao romaneio 77.",
                             "3005 ABC-1234 O pedido está cancelado ou reprovado.",
                             "3001 ABC-1234 O pedido já está vinculado ao romaneio 100.",
                             "0 ZZZ-0000 Veículo não cadastrado.",
                             "0 XYZ-9A87 Veículo não cadastrado.",
                         }));
    // The earlier refusal of 3005 was deleted by the run and comes back with the rollback.
    EXPECT_EQ(Estado(), antes);
}

TEST_F(ImportacaoPathFind, RouteWithoutRegisteredVehicleAndWithoutOrdersIsKept)
{
    user.ExpectBox("Arquivo importado com sucesso!", ui::mrOk);
    // The second route is needed to get the file through at all, since a file without any order is
    // refused. It also shows that the route without orders does not stop the one after it.
    EXPECT_EQ(Importa({Cabecalho("ZZZ-0000", "0", "10", ""), Cabecalho("ABC-1234", "1", "10", ""),
                       Detalhe("ABC-1234", "1", "101", "3001")}),
              1);
    // The vehicle column stays NULL and is not set to 0. The COALESCE makes the NULL visible as
    // text.
    EXPECT_EQ(
        Valor("SELECT COALESCE(CODIGO_VEICULO, 'null') FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = 100"),
        "null");
}

// Files as planners write them: trailing blanks trimmed and coordinates left out (read as blanks
// where they are not used), lone CR line ends, accents in Windows-1252.
TEST_F(ImportacaoPathFind, LinesAsPlannersWriteThemImport)
{
    // With coordinate updates on, a line that ends before LATITUDE is refused, as the malformed
    // cases show. Switching the parameter off is what makes the trimmed lines below acceptable.
    lib.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET ATUALIZAR_COORDENADAS_CLIENTE = 0");
    // The box texts are not under test here; the returned ids 1 and 2 tell whether both runs were
    // kept.
    user.AnswerEveryBox(ui::mrOk);
    // Trimming cuts the line before its coordinate columns, so the reader has to supply them as
    // blanks.
    const std::string semCoordenadas(text::TrimRight(Detalhe("ABC-1234", "1", "101", "3001", "", "")));
    EXPECT_EQ(
        form->processaRetorno(Bytes(Cabecalho("ABC-1234", "2", "10", "") + "\r\n" + semCoordenadas + "\r\n" +
                                    std::string(text::TrimRight(Detalhe("ABC-1234", "2", "102", "3002"))) + "\r\n"),
                              1),
        1);
    // The polyline text starts at column 17 and has 11 bytes, which gives the width 16 + 11 = 27.
    // The byte E3 is the Windows-1252 form of "ã"; the hex escape ends there because the "o" after
    // it is no hex digit.
    const std::string loneCr = Cabecalho("ABC-1234", "1", "10", "") + "\r" +
                               LinhaPathFind({{1, "POLY"}, {17, "Jo\xE3o Pessoa"}}, 27) + "\r" +
                               Detalhe("ABC-1234", "1", "101", "3003") + "\r";
    // The form serves a second run without being created again, and the numbering goes on: return
    // 2 and load 101.
    EXPECT_EQ(form->processaRetorno(Bytes(loneCr), 1), 2);
    // The stored file is the file's own bytes.
    EXPECT_EQ(Valor("SELECT ARQUIVO FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" WHERE ID_RETORNO_ROTEIRIZADOR = 2"),
              loneCr);
    EXPECT_EQ(Valor("SELECT group_concat(SEQUENCIAL_PEDIDO || ':' || SEQUENCIAL_ROMANEIO, ' ') FROM (SELECT * FROM "
                    "\"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO <= 3003 ORDER BY 1)"),
              "3001:100 3002:100 3003:101");
    // The polyline is converted to UTF-8 on its way into the load, while the stored file above
    // keeps its single byte E3.
    EXPECT_EQ(Valor("SELECT POLYLINE_ROTEIRIZADOR FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = 101"),
              "João Pessoa");
    // The second file's detail and that of 3002 do carry coordinates, yet the customers keep
    // theirs while the parameter is off. The third customer has no latitude, and group_concat
    // skips a NULL, so two values remain.
    EXPECT_EQ(Valor("SELECT group_concat(LATITUDE, ' ') FROM (SELECT * FROM \"VORDA_FIN.CLIENTE\" ORDER BY 1)"),
              "-1 -2");
}

// Only a regular file is read: a device, a FIFO or a folder chosen as the return is refused at
// once, as is a file above the size limit.
TEST_F(ImportacaoPathFind, WhatIsNoRegularFileIsRefusedAtOnce)
{
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so an import
    // that went on to read it would hang the test.
    const std::string fifo = (lib.dir / "retorno.fifo").string();
    // An ASSERT, because without the FIFO its turn in the loop would test a missing path instead.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string antes = Estado();
    // /dev/zero has no end, so reading it until end of file would not finish either. Verify runs
    // inside the loop to tie each box to its own path.
    for (const std::string& caminho : {std::string("/dev/zero"), fifo, (lib.dir / "").string()}) {
        user.ExpectBoxContaining("não é um arquivo comum", ui::mrOk);
        EXPECT_EQ(form->processaRetorno(caminho, 1), -1) << caminho;
        user.Verify();
    }
    const auto grande = lib.dir / "grande.txt";
    // The temporary stream is closed at the end of this statement, so the byte is on disk before
    // the resize. resize_file then extends the file to one byte above the limit without the test
    // writing 64 MiB.
    std::ofstream(grande).put('H');
    std::filesystem::resize_file(grande, text::kRecordFileLimit + 1);
    // The number in the text is 64 * 1024 * 1024, written out by hand; a change of
    // kRecordFileLimit has to be followed here.
    user.ExpectBoxContaining("mais do que o limite de 67108864 bytes", ui::mrOk);
    EXPECT_EQ(form->processaRetorno(grande.string(), 1), -1);
    user.Verify();
    EXPECT_EQ(Estado(), antes);
}

// One malformed file and the message it must produce. The test reads mensagem in two ways,
// depending on how it begins: as the whole box text or as a part of it.
struct Malformado {
    // Becomes the end of the test's name, so it must be unique in the suite and made of letters,
    // digits or underscores.
    const char* nome;
    // A std::string and not a char pointer, because one case contains a NUL byte that would end a
    // C string early.
    std::string bytes;
    const char* mensagem;  // what the user is told
};

class ArquivoMalformado : public ImportacaoPathFind, public ::testing::WithParamInterface<Malformado> {};

// Ends each line with CR LF, the last one included. A case about a missing line end passes its
// text directly instead.
std::string Linhas(std::initializer_list<std::string> linhas)
{
    std::string bytes;
    for (const auto& l : linhas) bytes += l + "\r\n";
    return bytes;
}

// A header of exactly 90 characters, the length the import asks for. The cases with 89 and 91 drop
// or add one character to miss it on either side.
const std::string kCabecalho = Cabecalho("ABC-1234", "1", "10", "");
// Accepted as it stands. Cut to 65 characters it ends before LATITUDE, and cut to 40 it already
// ends before the order number.
const std::string kDetalhe = Detalhe("ABC-1234", "1", "101", "3001");
// The text that opens the box for failures found after the header and order checks; the test
// compares it as a prefix.
const std::string kErro = roteirizacao::kFalhaImportacao;

INSTANTIATE_TEST_SUITE_P(
    Casos, ArquivoMalformado,
    ::testing::Values(
        Malformado{"Empty", "",
                   "Não foi possível importar o arquivo!\nO arquivo selecionado não é válido. Cabeçalho "
                   "com tamanho diferente de 90"},
        Malformado{"Header89", Linhas({kCabecalho.substr(0, 89), kDetalhe}),
                   "Não foi possível importar o arquivo!\nO arquivo selecionado não é válido. Cabeçalho "
                   "com tamanho diferente de 90"},
        Malformado{"Header91", Linhas({kCabecalho + " ", kDetalhe}),
                   "Não foi possível importar o arquivo!\nO arquivo selecionado não é válido. Cabeçalho "
                   "com tamanho diferente de 90"},
        Malformado{"HeaderWordGlued", Linhas({"HEADERX" + kCabecalho.substr(7), kDetalhe}),
                   "Não foi possível importar o arquivo!\nO arquivo selecionado não é um arquivo de "
                   "retorno. Cabeçalho não inicia como HEADER"},
        Malformado{"ShortDetailLine", Linhas({kCabecalho, kDetalhe, kDetalhe.substr(0, 65)}),
                   "linha 3, campo LATITUDE: a linha termina antes do campo"},
        Malformado{"OrderNotANumber", Linhas({kCabecalho, Detalhe("ABC-1234", "1", "101", "30O1")}),
                   "linha 2, campo SEQUENCIAL_PEDIDO: \"30O1\" não é um número"},
        Malformado{"DistanceNotANumber", Linhas({kCabecalho, kDetalhe, Cabecalho("ABC-1234", "1", "1,5", "")}),
                   "linha 3, campo DISTANCIA: \"1,5\" não é um número"},
        Malformado{"NotWindows1252Text", Linhas({kCabecalho, kDetalhe}) + std::string("\x81\x00zz", 4),
                   "linha 3: o arquivo não é um texto Windows-1252"},
        Malformado{"MissingFile", "<missing>", "RETORNO.txt"},
        Malformado{"HeaderOnly", Linhas({kCabecalho}),
                   "Não foi possível importar o arquivo!\nO arquivo selecionado não traz nenhum pedido."},
        Malformado{
            "HeadersAndPolylineOnly",
            Linhas({kCabecalho, LinhaPathFind({{1, "POLY"}, {17, "p"}}, 20), Cabecalho("ABC-1234", "0", "10", "")}),
            "Não foi possível importar o arquivo!\nO arquivo selecionado não traz nenhum pedido."},
        Malformado{"CutAfterTheHeaderWithoutLineEnd", kCabecalho,
                   "Não foi possível importar o arquivo!\nO arquivo selecionado não traz nenhum pedido."},
        Malformado{"NaNLatitude", Linhas({kCabecalho, Detalhe("ABC-1234", "1", "101", "3001", "nan")}),
                   "linha 2, campo LATITUDE: \"nan\" não é um número"},
        Malformado{"InfiniteLongitude", Linhas({kCabecalho, Detalhe("ABC-1234", "1", "101", "3001", "-16.1", "-inf")}),
                   "linha 2, campo LONGITUDE: \"-inf\" não é um número"},
        Malformado{"InfiniteDistance", Linhas({Cabecalho("ABC-1234", "1", "inf", ""), kDetalhe}),
                   "linha 1, campo DISTANCIA: \"inf\" não é um número"},
        Malformado{"TrimmedLineWithoutCoordinatesWhileTheyAreUpdated",
                   Linhas({kCabecalho, std::string(text::TrimRight(Detalhe("ABC-1234", "1", "101", "3001", "", "")))}),
                   "linha 2, campo LATITUDE: a linha termina antes do campo"},
        Malformado{"OrderNumberCutAway", Linhas({kCabecalho, kDetalhe.substr(0, 40)}),
                   "linha 2, campo SEQUENCIAL_PEDIDO: a linha termina antes do campo"},
        Malformado{"Utf8Accents", Linhas({kCabecalho, LinhaPathFind({{1, "POLY"}, {17, "São João"}}, 30), kDetalhe}),
                   "linha 2: o arquivo não está em Windows-1252"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(ArquivoMalformado, IsRefusedNamingTheLineAndKeepsNothing)
{
    // The snapshot precedes the import, so rows written for the valid lines ahead of the bad one
    // would show up as a difference.
    const std::string antes = Estado();
    const Malformado& caso = GetParam();
    // Despite its name the flag also covers files that bring no order. A message with this opening
    // is compared in full, so a new case that uses it must give the complete text; other messages
    // are fragments.
    const bool cabecalho = std::string(caso.mensagem).starts_with("Não foi possível importar o arquivo!");
    if (cabecalho)
        user.ExpectBox(caso.mensagem, ui::mrOk);
    else
        user.ExpectBoxContaining(caso.mensagem, ui::mrOk);
    // "<missing>" stands for a path at which no file is created, so the failure to open it is
    // tested with the same expectations as bad content.
    const std::string arquivo = caso.bytes == "<missing>" ? (lib.dir / "RETORNO.txt").string() : Bytes(caso.bytes);
    EXPECT_EQ(form->processaRetorno(arquivo, 1), -1);
    user.Verify();
    if (!cabecalho) {
        // The fragment was matched wherever it stands in the text; this adds that the general
        // failure text comes first.
        EXPECT_TRUE(user.Boxes().back().request.text.starts_with(kErro)) << user.Boxes().back().request.text;
    }
    EXPECT_EQ(Estado(), antes);
}

// A failure of any statement of a run undoes the whole run, whichever statement it is.
struct Falha {
    // Names the step of the import that fails and ends the test's name.
    const char* nome;
    const char* gatilho;  // BEFORE ... ON table: the statement that fails
};

// The parameter is the statement to break; the import itself is the same for all cases.
class FalhaInjetada : public ImportacaoPathFind, public ::testing::WithParamInterface<Falha> {};

// "UPDATE OF column" fires only for updates that set that column. This separates statements on the
// same table, such as linking an order to its load and resequencing it later, or inserting the
// return row and storing the file in it.
INSTANTIATE_TEST_SUITE_P(
    Instrucoes, FalhaInjetada,
    ::testing::Values(Falha{"ReturnRow", "INSERT ON \"VORDA_VEN.RETORNO_ROTEIRIZADOR\""},
                      Falha{"Load", "INSERT ON \"VORDA_VEN.ROMANEIO\""},
                      Falha{"Polyline", "UPDATE OF POLYLINE_ROTEIRIZADOR ON \"VORDA_VEN.ROMANEIO\""},
                      Falha{"AcceptedOrder", "INSERT ON \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\""},
                      Falha{"OrderLink", "UPDATE OF SEQUENCIAL_ROMANEIO ON \"VORDA_VEN.PEDIDO\""},
                      Falha{"DeliveryPlaceCoordinates", "UPDATE ON \"VORDA_FIN.LOCAL_ENTREGA\""},
                      Falha{"CustomerCoordinates", "UPDATE ON \"VORDA_FIN.CLIENTE\""},
                      Falha{"StoredFile", "UPDATE OF ARQUIVO ON \"VORDA_VEN.RETORNO_ROTEIRIZADOR\""},
                      Falha{"Resequencing", "UPDATE OF ORDEM_CARREGAMENTO ON \"VORDA_VEN.PEDIDO\""}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(FalhaInjetada, RollsTheWholeRunBack)
{
    // RAISE(ABORT) undoes just the failing statement and leaves the transaction open in SQLite.
    // The earlier statements therefore disappear only if the form rolls back itself, which is what
    // the test is about.
    lib.host.Exec(std::string("CREATE TEMP TRIGGER falha BEFORE ") + GetParam().gatilho +
                  " BEGIN SELECT RAISE(ABORT, 'falha injetada'); END");
    // Taken after the trigger is created, so the preparation is not part of the comparison.
    const std::string antes = Estado();
    user.SetBoxRule([](const ui::MessageBoxRequest&) { return ui::mrOk; });
    // The file must reach all the listed statements: it has a polyline, order 3001 whose
    // coordinates go to its customer, and order 3002 whose coordinates go to a delivery place.
    // Removing one of these would leave a trigger that does not fire.
    const double resultado = Importa({
        Cabecalho("ABC-1234", "3", "10", ""),
        LinhaPathFind({{1, "POLY"}, {17, "p"}}, 20),
        Detalhe("ABC-1234", "1", "101", "3001"),
        Detalhe("ABC-1234", "2", "102", "3002"),
    });
    EXPECT_EQ(resultado, -1);
    // Stops the test here if no box was shown, because back() on an empty list is undefined.
    ASSERT_FALSE(user.Boxes().empty());
    EXPECT_TRUE(user.Boxes().back().request.text.starts_with(kErro)) << user.Boxes().back().request.text;
    // Finding the trigger's own text proves that the run failed at the injected point and not for
    // some other reason.
    EXPECT_NE(user.Boxes().back().request.text.find("falha injetada"), std::string::npos)
        << user.Boxes().back().request.text;
    EXPECT_EQ(Estado(), antes);
}

TEST_F(ImportacaoPathFind, FailureOfTheRefusalDeletionRollsBack)
{
    // A separate test because SQLite triggers fire per row: the deletion has to hit an existing
    // refusal, and order 3005 has one. The files of the parameterised cases do not name that
    // order.
    lib.host.Exec(
        "CREATE TEMP TRIGGER falha BEFORE DELETE ON \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\" "
        "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END");
    const std::string antes = Estado();
    user.ExpectBoxContaining("falha injetada", ui::mrOk);
    // Without the trigger the cancelled order 3005 would be refused with 0, so -1 shows that the
    // failure took precedence.
    EXPECT_EQ(Importa({Cabecalho("ABC-1234", "1", "10", ""), Detalhe("ABC-1234", "1", "101", "3005")}), -1);
    EXPECT_EQ(Estado(), antes);
}

// ---- Toll expense

TEST_F(ImportacaoPathFind, TollOfARoutePostsOneExpenseWithItsTollItem)
{
    // The toll expense is posted under this type, which reappears as SEQUENCIAL_TIPO_DESPESA 9 in
    // the item.
    form->idTipoDespesaPedagio = db::Variant::Integer(9);
    user.ExpectBox("Arquivo importado com sucesso!", ui::mrOk);
    // The first route has a toll of 27.90 and the second a toll of 0, so one expense is expected
    // from two loads.
    EXPECT_EQ(Importa({Cabecalho("ABC-1234", "2", "153.4", "27.90"), Detalhe("ABC-1234", "1", "101", "3001"),
                       Cabecalho("ABC-1234", "1", "20", "0"), Detalhe("ABC-1234", "1", "101", "3004")}),
              1);
    // The delivery quantity 2 comes from the header, since the route has a single detail line. The
    // distance 153.4 becomes the final kilometre after a start of 0, and 100 ties the expense to
    // the first load.
    EXPECT_EQ(
        Valor("SELECT group_concat(SEQUENCIAL_CONTROLE || ':' || CODIGO_EQUIPAMENTO || ':' || CODIGO_PROPRIETARIO || "
              "':' || DATA_VIAGEM || ':' || DATA_FINAL_VIAGEM || ':' || QUANTIDADE_ENTREGA || ':' || KM_INICIAL || ':' "
              "|| "
              "KM_FINAL || ':' || SEQUENCIAL_ROMANEIO || ':' || ID_CATEGORIA_VIAGEM, ' ') FROM "
              "\"VORDA_FRO.LANCAMENTO_DESPESA\""),
        "1:5:1:46370:46370:2:0:153.4:100:4");
    // The item shares control number 1 with its expense and holds the toll as the number 27.9.
    EXPECT_EQ(Valor("SELECT group_concat(SEQUENCIAL_CONTROLE || ':' || SEQUENCIAL_TIPO_DESPESA || ':' || "
                    "DATA_OCORRENCIA || ':' || "
                    "VALOR_DESPESA || ':' || ID_GRUPO_DESPESA || ':' || ORIGEM || ':' || CODIGO_FORNECEDOR || ':' || "
                    "SITUACAO_APROVACAO || ':' || USUARIO_CRIACAO, ' ') FROM \"VORDA_FRO.ITEM_LANCAMENTO_DESPESA\""),
              "1:9:46370:27.9:3:A:900:P:TESTE");
}

TEST_F(ImportacaoPathFind, SecondPostingForTheSameLoadUpdatesItsExpenseAndItem)
{
    // Type 10 leaves the item with approval A, where type 9 gives P in the test above.
    form->idTipoDespesaPedagio = db::Variant::Integer(10);
    // Calling the posting directly needs a load to attach to. Number 200 stays clear of those the
    // imports hand out from 100.
    lib.host.Exec("INSERT INTO \"VORDA_VEN.ROMANEIO\" (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (200, 1)");
    int inconsistencias = 0;
    form->lancarDespesaViagem("ABC-1234", inconsistencias, kHojeRetorno, kHojeRetorno, 10, 1, 50, 0, 1, 5, 200);
    // Same load, but with a new value, quantity, final kilometre and first date. The existing
    // expense must be found through the load although the date has changed.
    form->lancarDespesaViagem("ABC-1234", inconsistencias, kHojeRetorno + 1, kHojeRetorno, 12, 2, 60, 0, 1, 5, 200);
    EXPECT_EQ(inconsistencias, 0);
    // With a count of 1, each MAX is simply the value of the one row: 60 km and 2 deliveries, both
    // from the second call.
    EXPECT_EQ(Valor("SELECT COUNT(*) || ':' || MAX(KM_FINAL) || ':' || MAX(QUANTIDADE_ENTREGA) FROM "
                    "\"VORDA_FRO.LANCAMENTO_DESPESA\""),
              "1:60:2");
    EXPECT_EQ(Valor("SELECT COUNT(*) || ':' || MAX(VALOR_DESPESA) || ':' || MAX(SITUACAO_APROVACAO) FROM "
                    "\"VORDA_FRO.ITEM_LANCAMENTO_DESPESA\""),
              "1:12:A");
}

// One reason why a toll cannot be posted. The import must turn it into a listed refusal of the
// route.
struct ProblemaDespesa {
    const char* nome;
    const char* preparo;  // SQL run before the import
    const char* placa;
    const char* recusa;  // the listed refusal of the route (order 0)
};

class DespesaRecusada : public ImportacaoPathFind, public ::testing::WithParamInterface<ProblemaDespesa> {};

// KLM-4E56 is refused for its missing owner and not as unregistered, so the two vehicle checks
// stay apart. The other two cases use a good vehicle and remove the setting or the supplier that
// the posting needs.
INSTANTIATE_TEST_SUITE_P(
    Casos, DespesaRecusada,
    ::testing::Values(
        ProblemaDespesa{"UnregisteredPlate", "", "ZZZ-0000", "Veículo não cadastrado."},
        ProblemaDespesa{"VehicleWithoutOwner", "", "KLM-4E56", "O veículo da rota não tem proprietário cadastrado."},
        ProblemaDespesa{"NoTripCategory", "UPDATE \"VORDA_VEN.PARAMETROS\" SET ID_CATEGORIA_VIAGEM = NULL", "ABC-1234",
                        "Não foi configurado a Categoria de Viagem no Parametros de Vendas."},
        ProblemaDespesa{"NoCompanySupplier", "DELETE FROM \"VORDA_MAT.FORNECEDOR\"", "ABC-1234",
                        "Não Existe nenhuma Fornecedor vinculados a Empresa."}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(DespesaRecusada, RefusesTheRunInsteadOfFailingIt)
{
    // Without a toll type nothing would be posted, and the problem under test would not be met.
    // The toll of 5.5 in the file is needed for the same reason.
    form->idTipoDespesaPedagio = db::Variant::Integer(9);
    if (*GetParam().preparo) lib.host.Exec(GetParam().preparo);
    // Follows the preparation, whose own change to the tables must not count as a trace of the
    // import.
    const std::string antes = Estado();
    user.ExpectBox(roteirizacao::kPedidosNaoImportados, ui::mrOk);
    EXPECT_EQ(Importa({Cabecalho(GetParam().placa, "1", "10", "5.5"), Detalhe(GetParam().placa, "1", "101", "3001")}),
              0);
    const auto recusas = Recusas();
    ASSERT_FALSE(recusas.empty());
    // Only the last refusal is compared, so a case may list others before it.
    EXPECT_EQ(recusas.back(), std::string("0 ") + GetParam().placa + " " + GetParam().recusa);
    EXPECT_EQ(Estado(), antes);
}

TEST_F(ImportacaoPathFind, NoTollTypeOrNoTollPostsNothing)
{
    user.AnswerEveryBox(ui::mrOk);
    // A toll without a type to post it under. The import is kept all the same and the toll is
    // passed over without a refusal.
    EXPECT_EQ(Importa({Cabecalho("ABC-1234", "1", "10", "5.5"), Detalhe("ABC-1234", "1", "101", "3001")}), 1);
    form->idTipoDespesaPedagio = db::Variant::Integer(9);
    // The reverse case, a type without a toll. It uses order 3004 because 3001 is linked to a load
    // by now and would be refused.
    EXPECT_EQ(Importa({Cabecalho("ABC-1234", "1", "10", "0"), Detalhe("ABC-1234", "1", "101", "3004")}), 2);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM \"VORDA_FRO.LANCAMENTO_DESPESA\""), "0");
}

// ---- The layout with trip-monitoring route ids

TEST_F(ImportacaoPathFind, RouteIdsAreWrittenOnTheOrders)
{
    user.ExpectBox("Arquivo importado com sucesso!", ui::mrOk);
    // The last argument selects the layout with route ids, in which the route's code and id come
    // before the plate on the detail lines.
    EXPECT_EQ(Importa({Cabecalho("ABC-1234", "2", "10", ""), DetalheRota("R1", "id-77", "ABC-1234", "1", "101", "3001"),
                       DetalheRota("R1", "id-77", "ABC-1234", "2", "102", "3002")},
                      true),
              1);
    // Code and id are the same for both orders of the route, while the point of interest differs
    // per order.
    EXPECT_EQ(
        Valor(
            "SELECT group_concat(SEQUENCIAL_PEDIDO || ':' || SEQUENCIAL_ROMANEIO || ':' || ROTA_MONITORAMENTO_ID || "
            "':' || "
            "ROTA_MONITORAMENTO_CODIGO || ':' || ROTA_MONITORAMENTO_POI, ' ') FROM (SELECT * FROM \"VORDA_VEN.PEDIDO\" "
            "WHERE SEQUENCIAL_PEDIDO IN (3001, 3002) ORDER BY 1)"),
        "3001:100:id-77:R1:POI-3001 3002:100:id-77:R1:POI-3002");
}

TEST_F(ImportacaoPathFind, ADifferentRouteIdInTheMiddleRefusesTheRunWithTheList)
{
    const std::string antes = Estado();
    user.ExpectBox(roteirizacao::kPedidosNaoImportados, ui::mrOk);
    // The differing id stands on the second of three lines and the first id returns on the third.
    // The run then ends as a refusal with 0, unlike a difference on the last line.
    EXPECT_EQ(Importa({Cabecalho("ABC-1234", "3", "10", ""), DetalheRota("R1", "id-77", "ABC-1234", "1", "101", "3001"),
                       DetalheRota("R1", "id-88", "ABC-1234", "2", "102", "3002"),
                       DetalheRota("R1", "id-77", "ABC-1234", "3", "101", "3004")},
                      true),
              0);
    // The general refusal message appears although the list is empty: the differing id adds no
    // entry, so a caller cannot take an empty list for success.
    EXPECT_TRUE(Recusas().empty());
    EXPECT_EQ(Estado(), antes);
}

TEST_F(ImportacaoPathFind, ADifferentRouteIdOnTheLastLineEndsTheRunWithItsOwnMessage)
{
    const std::string antes = Estado();
    user.ExpectBox("Atenção, todos os pedidos devem ter o mesmo idRoute.", ui::mrOk);
    // Here the differing id is on the last line, and the result is -1 with the specific message
    // instead of 0 with the general one.
    EXPECT_EQ(Importa({Cabecalho("ABC-1234", "2", "10", ""), DetalheRota("R1", "id-77", "ABC-1234", "1", "101", "3001"),
                       DetalheRota("R1", "id-88", "ABC-1234", "2", "102", "3002")},
                      true),
              -1);
    EXPECT_EQ(Estado(), antes);
}

}  // namespace
}  // namespace vorda::test
