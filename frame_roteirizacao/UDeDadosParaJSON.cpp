/*
 * Builds five lists that tie dataset columns or bare keys to API fields and their types, from
 * constant tables. CriaListasCampos turns each table into a TListaCampos that owns one
 * TDeDadosParaJSON per line, in table order, and LiberaListasCampos frees them all. The lists are
 * shared globals, null before the first call and after the second, so readers must run between the
 * two. How a table line is written decides what IndexOf can find it by.
 */
#include "frame_roteirizacao/UDeDadosParaJSON.h"

namespace vorda::frame_roteirizacao {

// Each list is the sole owner of its lines; code that keeps a plain pointer to one loses it when
// the lists are created again or freed.
std::unique_ptr<TListaCampos> ListaCamposTitulo;
std::unique_ptr<TListaCampos> ListaCamposImpressao;
std::unique_ptr<TListaCampos> ListaCamposCedente;
std::unique_ptr<TListaCampos> ListaCamposConta;
std::unique_ptr<TListaCampos> ListaCamposConvenio;

namespace {

using enum TJSONTipoCampo;

// One line of a list: its key and the object attached to it.
struct Campo {
    // Views of string literals, which last as long as the program; CriaLista copies them into
    // strings.
    std::string_view chave;
    std::string_view colunaDataSet;
    std::string_view colunaAPI;
    TJSONTipoCampo tipo;
};

// A dataset column and the API field it fills; the column is the key.
constexpr Campo Coluna(std::string_view coluna, std::string_view api, TJSONTipoCampo tipo = tpString)
{
    // The column is stored twice, as the key that IndexOf compares and as the column of the
    // attached object.
    return {coluna, coluna, api, tipo};
}

// An API field that no column fills (empty key).
constexpr Campo SemColuna(std::string_view api)
{
    // Several lines of a list can share this empty key. Looking it up in the title list finds only
    // the first of them, TituloCodDesconto at index 25, so the others are reached by walking the
    // list.
    return {{}, {}, api, tpString};
}

// A key only: the API field's name, with an empty column and field.
constexpr Campo Chave(std::string_view api, TJSONTipoCampo tipo = tpString)
{
    // The name sits in the key alone, so a line is found by its API name, and the attached object
    // adds nothing but the type.
    return {api, {}, {}, tipo};
}

// Only VALOR and hibrido state a type of their own. Dates, DESCONTO and MULTA are tpString like
// the rest. Names differ in their use of capitals, as in titulocodprotesto and hibrido, and must
// be looked up exactly as written.
constexpr Campo kCamposTitulo[] = {
    Coluna("LOCAL_PAGAMENTO", "TituloLocalPagamento"),
    Coluna("CONTA_CORRENTE_DEFAULT", "CedenteContaNumero"),
    Coluna("DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV"),
    Coluna("ID_ESPECIE_COBRANCA", "CedenteConvenioNumero"),
    Coluna("CODIGO_BANCO", "CedenteContaCodigoBanco"),
    Coluna("CNPJ_CLIENTE", "SacadoCPFCNPJ"),
    Coluna("EMAIL_FINANCEIRO", "SacadoEmail"),
    Coluna("ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero"),
    Coluna("BAIRRO", "SacadoEnderecoBairro"),
    Coluna("CEP", "SacadoEnderecoCep"),
    Coluna("CIDADE", "SacadoEnderecoCidade"),
    Coluna("COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento"),
    Coluna("ENDERECO", "SacadoEnderecoLogradouro"),
    Coluna("SacadoEnderecoPais", "SacadoEnderecoPais"),
    Coluna("UF", "SacadoEnderecoUf"),
    Coluna("NOME_CLIENTE", "SacadoNome"),
    Coluna("SacadoTelefone", "SacadoTelefone"),
    Coluna("SacadoCelular", "SacadoCelular"),
    Coluna("DATA_EMISSAO", "TituloDataEmissao"),
    Coluna("DATA_VENCIMENTO", "TituloDataVencimento"),
    Coluna("NUMERO_TITULO_BANCO", "TituloNossoNumero"),
    Coluna("NUMERO_TITULO", "TituloNumeroDocumento"),
    Coluna("VALOR", "TituloValor", tpMoney),
    Coluna("ACEITE_COBRANCA", "TituloAceite"),
    Coluna("TituloDocEspecie", "TituloDocEspecie"),
    SemColuna("TituloCodDesconto"),
    Coluna("DATA_DESCONTO", "TituloDataDesconto"),
    Coluna("DESCONTO", "TituloValorDescontoTaxa"),
    SemColuna("TituloCodDesconto2"),
    SemColuna("TituloDataDesconto2"),
    SemColuna("TituloValorDescontoTaxa2"),
    SemColuna("TituloCodigoJuros"),
    SemColuna("TituloDataJuros"),
    SemColuna("TituloValorJuros"),
    Coluna("TituloCodigoMulta", "TituloCodigoMulta"),
    Coluna("TituloDataMulta", "TituloDataMulta"),
    Coluna("MULTA", "TituloValorMultaTaxa"),
    Coluna("CODIGO_PROTESTO", "titulocodprotesto"),
    Coluna("DIAS_PROTESTO", "TituloPrazoProtesto"),
    SemColuna("TituloCodBaixaDevolucao"),
    SemColuna("TituloPrazoBaixa"),
    SemColuna("TituloSacadorAvalista"),
    SemColuna("TituloSacadorAvalistaEndereco"),
    SemColuna("TituloSacadorAvalistaCidade"),
    SemColuna("TituloSacadorAvalistaCEP"),
    SemColuna("TituloSacadorAvalistaUF"),
    SemColuna("TituloInscricaoSacadorAvalista"),
    SemColuna("TituloEmissaoBoleto"),
    SemColuna("TituloCategoria"),
    SemColuna("TituloPostagemBoleto"),
    SemColuna("TituloCodEmissaoBloqueto"),
    SemColuna("TituloOutrosAcrescimos"),
    SemColuna("TituloInformacoesAdicionais"),
    SemColuna("TituloInstrucoes"),
    SemColuna("TituloParcela"),
    SemColuna("TituloVariacaoCarteira"),
    SemColuna("TituloCodigoReferencia"),
    SemColuna("TituloTipoCobranca"),
    Coluna("hibrido", "hibrido", tpBoolean),
};

// Kept as a table of one line so that it goes through CriaLista like the others.
constexpr Campo kCamposImpressao[] = {
    Coluna("TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger),
};

// Every line here is a tpString key without a column, so no dataset column is named for these
// fields.
constexpr Campo kCamposCedente[] = {
    Chave("CedenteRazaoSocial"),        Chave("CedenteNomeFantasia"),   Chave("CedenteCPFCNPJ"),
    Chave("CedenteEnderecoLogradouro"), Chave("CedenteEnderecoNumero"), Chave("CedenteEnderecoComplemento"),
    Chave("CedenteEnderecoBairro"),     Chave("CedenteEnderecoCEP"),    Chave("CedenteEnderecoCidadeIBGE"),
    Chave("CedenteTelefone"),           Chave("CedenteEmail"),
};

// Two lines are tpBoolean; the others take the default tpString.
constexpr Campo kCamposConta[] = {
    Chave("ContaCodigoBanco"),
    Chave("ContaAgencia"),
    Chave("ContaAgenciaDV"),
    Chave("ContaNumero"),
    Chave("ContaNumeroDV"),
    Chave("ContaTipo"),
    Chave("ContaCodigoBeneficiario"),
    Chave("ContaCodigoEmpresa"),
    Chave("ContaValidacaoAtiva", tpBoolean),
    Chave("ContaImpressaoAtualizada", tpBoolean),
};

// Three lines are tpBoolean and ConvenioDensidaDeRemessa is tpInteger; the rest are tpString. The
// plain key Conta has no prefix, unlike its neighbours.
constexpr Campo kCamposConvenio[] = {
    Chave("ConvenioNumero"),
    Chave("ConvenioDescricao"),
    Chave("ConvenioCarteira"),
    Chave("ConvenioEspecie"),
    Chave("ConvenioPadraoCNAB"),
    Chave("ConvenioReiniciarDiariamente", tpBoolean),
    Chave("ConvenioNumeroRemessa"),
    Chave("ConvenioUtilizaVan", tpBoolean),
    Chave("Conta"),
    Chave("ConvenioDensidaDeRemessa", tpInteger),
    Chave("ConvenioApiId"),
    Chave("ConvenioApiKey"),
    Chave("ConvenioApiSecret"),
    Chave("ConvenioEstacao"),
    Chave("ConvenioNossoNumeroBanco", tpBoolean),
};

// The length N is deduced from the table, so a line added to a table enters its list without a
// count to update. Index i of the list is line i of the table.
template <std::size_t N>
std::unique_ptr<TListaCampos> CriaLista(const Campo (&campos)[N])
{
    auto lista = std::make_unique<TListaCampos>();
    for (const Campo& c : campos)
        lista->AddObject(std::string(c.chave), std::make_unique<TDeDadosParaJSON>(std::string(c.colunaDataSet),
                                                                                  std::string(c.colunaAPI), c.tipo));
    return lista;
}

}  // namespace

void TListaCampos::AddObject(std::string chave, std::unique_ptr<TDeDadosParaJSON> objeto)
{
    // Takes over the object and appends the line without looking for an equal key, which the
    // repeated empty keys rely on.
    linhas_.emplace_back(std::move(chave), std::move(objeto));
}

// Compares keys from the start, capitals included, and returns the first match, or -1 without one.
// The cost grows with the list, so a caller in a loop does well to keep the index.
int TListaCampos::IndexOf(std::string_view chave) const
{
    for (std::size_t i = 0; i < linhas_.size(); ++i)
        if (linhas_[i].first == chave) return static_cast<int>(i);
    return -1;
}

// The lines and their keys stay, with null objects. IndexOf still finds them afterwards, but there
// is nothing attached to read.
void TListaCampos::LiberaObjetos() noexcept
{
    // Freeing a plain object cannot fail, so no single object can keep the others alive.
    for (auto& linha : linhas_) linha.second.reset();
}

// Calling this again replaces each list, and the assignment frees the earlier one with its
// objects.
void CriaListasCampos()
{
    ListaCamposTitulo = CriaLista(kCamposTitulo);
    ListaCamposImpressao = CriaLista(kCamposImpressao);
    ListaCamposCedente = CriaLista(kCamposCedente);
    ListaCamposConta = CriaLista(kCamposConta);
    ListaCamposConvenio = CriaLista(kCamposConvenio);
}

void LiberaListaCampos(std::unique_ptr<TListaCampos>& lista)
{
    // The list may already be null, so releasing twice does no harm. Otherwise the objects go
    // first and then the list, and the caller's pointer is left null.
    if (lista) lista->LiberaObjetos();
    lista.reset();
}

// A list added to CriaListasCampos belongs here too; otherwise it stays alive until the program's
// globals are destroyed.
void LiberaListasCampos()
{
    LiberaListaCampos(ListaCamposTitulo);
    LiberaListaCampos(ListaCamposImpressao);
    LiberaListaCampos(ListaCamposCedente);
    LiberaListaCampos(ListaCamposConta);
    LiberaListaCampos(ListaCamposConvenio);
}

}  // namespace vorda::frame_roteirizacao
