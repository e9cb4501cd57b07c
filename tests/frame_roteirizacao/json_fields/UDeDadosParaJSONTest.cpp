/*
 * Checks the five field lists that CriaListasCampos builds and LiberaListasCampos frees: their
 * sizes, the order of sampled entries, and the names and JSON type those entries carry. The lists
 * are global variables, so the fixture builds them before each test and frees them after it.
 * Entries come in two shapes: the title list is keyed by column name, while the agreement list is
 * keyed by API name and leaves the entry's own two names empty.
 */
#include "frame_roteirizacao/UDeDadosParaJSON.h"

#include <gtest/gtest.h>

namespace vorda::frame_roteirizacao {
namespace {

class ListasCampos : public ::testing::Test {
protected:
    void SetUp() override { CriaListasCampos(); }
    void TearDown() override { LiberaListasCampos(); }

    static const TDeDadosParaJSON& Objeto(const TListaCampos& lista, std::size_t i)
    {
        EXPECT_NE(lista.Objects(i), nullptr);
        return *lista.Objects(i);
    }
};

TEST_F(ListasCampos, LiveFromLoadToUnload)
{
    // An ASSERT, because the counts below dereference all five variables.
    ASSERT_TRUE(ListaCamposTitulo && ListaCamposImpressao && ListaCamposCedente && ListaCamposConta &&
                ListaCamposConvenio);
    // The counts are exact, so adding or removing a field means changing them here; the positions
    // used in the title test shift too when the change comes before them.
    EXPECT_EQ(ListaCamposTitulo->Count(), 59u);
    EXPECT_EQ(ListaCamposImpressao->Count(), 1u);
    EXPECT_EQ(ListaCamposCedente->Count(), 11u);
    EXPECT_EQ(ListaCamposConta->Count(), 10u);
    EXPECT_EQ(ListaCamposConvenio->Count(), 15u);

    // TearDown frees once more after this test, so the call has to accept variables that are
    // already empty.
    LiberaListasCampos();
    EXPECT_FALSE(ListaCamposTitulo || ListaCamposImpressao || ListaCamposCedente || ListaCamposConta ||
                 ListaCamposConvenio);
    LiberaListasCampos();  // a second unload finds nothing to free
}

TEST_F(ListasCampos, TitleFieldsMapColumnsToApiFieldsInOrder)
{
    const TListaCampos& titulo = *ListaCamposTitulo;
    // One expected entry: its position in the list, its key, its API name and its JSON type.
    struct Linha {
        std::size_t indice;
        const char* chave;
        const char* api;
        TJSONTipoCampo tipo;
    };
    // Samples the list from its first entry, 0, to its last, 58. An empty key marks a field that
    // has no column, and names are compared letter for letter, so "titulocodprotesto" must stay in
    // lower case.
    for (const Linha& l : {Linha{0, "LOCAL_PAGAMENTO", "TituloLocalPagamento", TJSONTipoCampo::tpString},
                           Linha{22, "VALOR", "TituloValor", TJSONTipoCampo::tpMoney},
                           Linha{24, "TituloDocEspecie", "TituloDocEspecie", TJSONTipoCampo::tpString},
                           Linha{25, "", "TituloCodDesconto", TJSONTipoCampo::tpString},
                           Linha{27, "DESCONTO", "TituloValorDescontoTaxa", TJSONTipoCampo::tpString},
                           Linha{28, "", "TituloCodDesconto2", TJSONTipoCampo::tpString},
                           Linha{33, "", "TituloValorJuros", TJSONTipoCampo::tpString},
                           Linha{37, "CODIGO_PROTESTO", "titulocodprotesto", TJSONTipoCampo::tpString},
                           Linha{38, "DIAS_PROTESTO", "TituloPrazoProtesto", TJSONTipoCampo::tpString},
                           Linha{39, "", "TituloCodBaixaDevolucao", TJSONTipoCampo::tpString},
                           Linha{57, "", "TituloTipoCobranca", TJSONTipoCampo::tpString},
                           Linha{58, "hibrido", "hibrido", TJSONTipoCampo::tpBoolean}}) {
        SCOPED_TRACE(l.api);
        EXPECT_EQ(titulo.Strings(l.indice), l.chave);
        EXPECT_EQ(Objeto(titulo, l.indice).NomeColunaDataSet(), l.chave);
        EXPECT_EQ(Objeto(titulo, l.indice).NomeColunaAPI(), l.api);
        EXPECT_EQ(Objeto(titulo, l.indice).TipoDoCampoJSON(), l.tipo);
    }
    EXPECT_EQ(titulo.IndexOf("CNPJ_CLIENTE"), 5);
    EXPECT_EQ(Objeto(titulo, 5).NomeColunaAPI(), "SacadoCPFCNPJ");
    EXPECT_EQ(titulo.IndexOf("cnpj_cliente"), -1);  // keys are column names as written
    EXPECT_EQ(titulo.IndexOf(""), 25);              // the first field without a column

    int semColuna = 0;
    // Of the 59 title fields, 26 have an empty key, which leaves 33 tied to a column. Empty keys
    // repeat, so the list must accept duplicates.
    for (std::size_t i = 0; i < titulo.Count(); ++i) semColuna += titulo.Strings(i).empty() ? 1 : 0;
    EXPECT_EQ(semColuna, 26);
}

TEST_F(ListasCampos, KeyOnlyListsCarryTheApiNameAsKey)
{
    const TListaCampos& convenio = *ListaCamposConvenio;
    EXPECT_EQ(convenio.Strings(0), "ConvenioNumero");
    EXPECT_EQ(Objeto(convenio, 0).NomeColunaAPI(), "");
    EXPECT_EQ(Objeto(convenio, 0).NomeColunaDataSet(), "");
    // The lookup is by key, so the text must match the list's spelling exactly.
    EXPECT_EQ(Objeto(convenio, convenio.IndexOf("ConvenioDensidaDeRemessa")).TipoDoCampoJSON(),
              TJSONTipoCampo::tpInteger);
    EXPECT_EQ(Objeto(convenio, 14).TipoDoCampoJSON(), TJSONTipoCampo::tpBoolean);
    EXPECT_EQ(Objeto(*ListaCamposConta, 7).TipoDoCampoJSON(), TJSONTipoCampo::tpString);
    EXPECT_EQ(Objeto(*ListaCamposConta, 8).TipoDoCampoJSON(), TJSONTipoCampo::tpBoolean);
    EXPECT_EQ(ListaCamposCedente->Strings(10), "CedenteEmail");
    EXPECT_EQ(ListaCamposImpressao->Strings(0), "TIPO_IMPRESSAO_PLUGBOLETO");
    EXPECT_EQ(Objeto(*ListaCamposImpressao, 0).TipoDoCampoJSON(), TJSONTipoCampo::tpInteger);
}

TEST_F(ListasCampos, FreeingOneListClearsOnlyItsVariable)
{
    // Takes the variable itself and empties it. TearDown then meets four full lists and one that
    // is already freed.
    LiberaListaCampos(ListaCamposConta);
    EXPECT_FALSE(ListaCamposConta);
    EXPECT_TRUE(ListaCamposConvenio);
}

}  // namespace
}  // namespace vorda::frame_roteirizacao
