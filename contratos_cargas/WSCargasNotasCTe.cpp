// The property tables of invoices and transport documents: each class's
// properties in wire order, with their occurrence.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

namespace embarcador_nfe {

// The nil marks do not follow from the kind of data a name suggests. PesoBruto, PesoLiquido and
// PesoAferido have none, while PesoMiligrama does, and Numero has none, while the other document
// numbers do. Take the flag of a row from the contract, not from its neighbours. Members with
// close names, such as TipoCarga and TipoDeCarga or DataEmissao and DataEmissaoDT, are separate
// elements, and this table does not keep them in step.
VORDA_SOAP_CLASS_DEFINED(NotaFiscal5)
const soap::ClassInfo& NotaFiscal5::StaticClass()
{
    // Uppercase letters sort before lowercase ones, which decides several places in this long
    // list. NumeroDT precedes NumeroDocumentoEmbarcador because 'T' is 84 and 'o' is 111.
    // ValorComponenteAdValorem precedes ValorComponenteAdicionalEntrega because 'V' is 86 and 'i'
    // is 105. ObsTransporte precedes Observacao because 'T' is 84 and 'e' is 101. An editor's sort
    // that ignores case would reverse all three pairs. A new NumeroNota would go between
    // NumeroDocumentoEmbarcador and NumeroOutroDocumento, since 'N' falls between 'D' and 'O'.
    static const auto info = soap::Describe<NotaFiscal5>({
        VORDA_SOAP_PROP(NotaFiscal5, AliquotaICMS),
        VORDA_SOAP_PROP(NotaFiscal5, BaseCalculoICMS),
        VORDA_SOAP_PROP(NotaFiscal5, BaseCalculoST),
        VORDA_SOAP_PROP(NotaFiscal5, CFOPPredominante, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Canhoto, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Chave, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, ChaveCTe, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, ClassificacaoNFe, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, CodigoIntegracaoCliente, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, CodigoProduto, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Contabilizacao, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Containeres, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Cubagem),
        VORDA_SOAP_PROP(NotaFiscal5, DataEmissao, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, DataEmissaoDT, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, DataHoraCriacaoEmbrcador, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, DataPrevisao, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, DescricaoMercadoria, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Destinatario, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, DocumentoRecebidoViaNOTFIS),
        VORDA_SOAP_PROP(NotaFiscal5, Emitente, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Expedidor, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, GrauRisco, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, IBGEInicioPrestacao, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, InformacoesComplementares, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, KMRota),
        VORDA_SOAP_PROP(NotaFiscal5, MasterBL, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, MetroCubico),
        VORDA_SOAP_PROP(NotaFiscal5, ModalidadeFrete),
        VORDA_SOAP_PROP(NotaFiscal5, Modelo, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, ModeloVeicular, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, NCMPredominante, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, NaturezaOP, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Numero),
        VORDA_SOAP_PROP(NotaFiscal5, NumeroCanhoto, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, NumeroCarregamento, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, NumeroControleCliente, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, NumeroDT, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, NumeroDocumentoEmbarcador, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, NumeroOutroDocumento, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, NumeroPedido, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, NumeroReferenciaEDI, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, NumeroRomaneio, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, NumeroSolicitacao, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, NumeroTransporte, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, ObsPlaca, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, ObsTransporte, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Observacao, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, PINSuframa, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, PesoAferido),
        VORDA_SOAP_PROP(NotaFiscal5, PesoBruto),
        VORDA_SOAP_PROP(NotaFiscal5, PesoLiquido),
        VORDA_SOAP_PROP(NotaFiscal5, PesoMiligrama, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Produtos, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Protocolo),
        VORDA_SOAP_PROP(NotaFiscal5, QuantidadePallets),
        VORDA_SOAP_PROP(NotaFiscal5, Recebedor, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Rota, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Serie, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, SituacaoNFeSefaz),
        VORDA_SOAP_PROP(NotaFiscal5, SubRota, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, TipoCarga, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, TipoDeCarga, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, TipoDocumento, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, TipoOperacao, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, TipoOperacaoNotaFiscal),
        VORDA_SOAP_PROP(NotaFiscal5, Tomador, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Transportador, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Ultimos7DigitosNumeroPedido, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Valor),
        VORDA_SOAP_PROP(NotaFiscal5, ValorCOFINS),
        VORDA_SOAP_PROP(NotaFiscal5, ValorComponenteAdValorem),
        VORDA_SOAP_PROP(NotaFiscal5, ValorComponenteAdicionalEntrega),
        VORDA_SOAP_PROP(NotaFiscal5, ValorComponenteDescarga),
        VORDA_SOAP_PROP(NotaFiscal5, ValorComponenteFreteCrossDocking),
        VORDA_SOAP_PROP(NotaFiscal5, ValorComponentePedagio),
        VORDA_SOAP_PROP(NotaFiscal5, ValorDesconto),
        VORDA_SOAP_PROP(NotaFiscal5, ValorFrete),
        VORDA_SOAP_PROP(NotaFiscal5, ValorFreteLiquido),
        VORDA_SOAP_PROP(NotaFiscal5, ValorICMS),
        VORDA_SOAP_PROP(NotaFiscal5, ValorIPI),
        VORDA_SOAP_PROP(NotaFiscal5, ValorImpostoImportacao),
        VORDA_SOAP_PROP(NotaFiscal5, ValorOutros),
        VORDA_SOAP_PROP(NotaFiscal5, ValorPIS),
        VORDA_SOAP_PROP(NotaFiscal5, ValorST),
        VORDA_SOAP_PROP(NotaFiscal5, ValorSeguro),
        VORDA_SOAP_PROP(NotaFiscal5, ValorTotalProdutos),
        VORDA_SOAP_PROP(NotaFiscal5, Veiculo, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, Volumes, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal5, VolumesTotal),
    });
    // Since info is const and is not rebuilt, a change to the contract takes effect through an
    // edit of the rows above and a new build, not at run time.
    return info;
}

// Latitude and Longitude are nillable one by one, so a position is usable just when both hold a
// value. The same goes for the image: ImagemCanhotoBase64 and NomeImagemCanhoto can each be nil
// without the other.
VORDA_SOAP_CLASS_DEFINED(Canhoto2)
const soap::ClassInfo& Canhoto2::StaticClass()
{
    // The three state and type rows and Protocolo have no nil mark, so a receipt without an image
    // or a delivery date still has to give them a value. DataEntregaNota and DataEnvioCanhoto can
    // be nil independently, which lets a receipt be described before either event has a date.
    static const auto info = soap::Describe<Canhoto2>({
        VORDA_SOAP_PROP(Canhoto2, ChaveAcesso, soap::xoNillable),
        VORDA_SOAP_PROP(Canhoto2, DataEntregaNota, soap::xoNillable),
        VORDA_SOAP_PROP(Canhoto2, DataEnvioCanhoto, soap::xoNillable),
        VORDA_SOAP_PROP(Canhoto2, ImagemCanhotoBase64, soap::xoNillable),
        VORDA_SOAP_PROP(Canhoto2, Latitude, soap::xoNillable),
        VORDA_SOAP_PROP(Canhoto2, Longitude, soap::xoNillable),
        VORDA_SOAP_PROP(Canhoto2, NomeImagemCanhoto, soap::xoNillable),
        VORDA_SOAP_PROP(Canhoto2, Observacao, soap::xoNillable),
        VORDA_SOAP_PROP(Canhoto2, Protocolo),
        VORDA_SOAP_PROP(Canhoto2, SituacaoCanhoto),
        VORDA_SOAP_PROP(Canhoto2, SituacaoDigitalizacaoCanhoto),
        VORDA_SOAP_PROP(Canhoto2, TipoCanhoto),
    });
    return info;
}

}  // namespace embarcador_nfe

namespace embarcador_cte {

// TipoModal has no nil mark, while each of the six transport-mode blocks, from ModalAereo to
// ModalRodoviario, does. The table does not tie the two together: it would accept a road type with
// a nil ModalRodoviario, or two blocks at once. Code that fills or reads the class has to keep
// them consistent. The same holds for TipoCTE and the blocks for annulment, complement and
// substitution.
VORDA_SOAP_CLASS_DEFINED(CTe3)
const soap::ClassInfo& CTe3::StaticClass()
{
    // Flags differ from those of NotaFiscal5 for members with the same name. ValorFrete and
    // Protocolo are nillable here and not there, and DataEmissao is nillable there and not here,
    // so copying rows between the two tables would change the contract. The order depends on case
    // once more: ChaveCTEReferenciado precedes ChaveCTeComplementado because 'E' is 69 and 'e' is
    // 101, and CTeAnulacao precedes Chave because 'T' is 84 and 'h' is 104.
    static const auto info = soap::Describe<CTe3>({
        VORDA_SOAP_PROP(CTe3, CFOP),
        VORDA_SOAP_PROP(CTe3, CTeAnulacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, CTeComplementar, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, CTeSubstituicao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, Chave, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, ChaveCTEReferenciado, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, ChaveCTeComplementado, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, Codigo),
        VORDA_SOAP_PROP(CTe3, CodigoDuplicado),
        VORDA_SOAP_PROP(CTe3, Containers, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, DataCancelamento, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, DataEmissao),
        VORDA_SOAP_PROP(CTe3, Destinatario, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, DetalhesRetira, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, DocumentosAnteriores, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, DocumentosAnterioresDePapel, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, Duplicata, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, Emitente, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, Expedidor, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, IndicadorGlobalizado),
        VORDA_SOAP_PROP(CTe3, IndicadorIETomador, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, InformacaoAdicionalContribuinte, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, InformacaoAdicionalFisco, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, InformacaoCarga, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, InformacaoModal, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, LocalidadeFimPrestacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, LocalidadeInicioPrestacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, MensagemRetornoSefaz, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, ModalAereo, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, ModalAquaviario, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, ModalDutoviario, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, ModalFerroviario, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, ModalMultimodal, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, ModalRodoviario, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, NFEs, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, NaturezaOP, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, NotasFiscais, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, Numero),
        VORDA_SOAP_PROP(CTe3, NumeroPedido, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, NumeroRomaneio, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, NumeroViagem, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, ObservacoesContribuinte, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, ObservacoesFisco, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, ObservacoesGeral, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, OutrosDocumentos, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, PesoTotal),
        VORDA_SOAP_PROP(CTe3, ProdutosPerigosos, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, Protocolo, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, ProtocoloCancelamentoInutilizacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, QuantidadesCarga, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, Recebedor, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, Remetente, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, Retira),
        VORDA_SOAP_PROP(CTe3, Seguros, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, Serie, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, SituacaoCTeSefaz),
        VORDA_SOAP_PROP(CTe3, TipoAmbiente),
        VORDA_SOAP_PROP(CTe3, TipoCTE),
        VORDA_SOAP_PROP(CTe3, TipoImpressao),
        VORDA_SOAP_PROP(CTe3, TipoModal),
        VORDA_SOAP_PROP(CTe3, TipoPagamento),
        VORDA_SOAP_PROP(CTe3, TipoServico),
        VORDA_SOAP_PROP(CTe3, TipoTomador),
        VORDA_SOAP_PROP(CTe3, Tomador, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, ValorFrete, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, Versao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe3, Xml, soap::xoNillable),
    });
    // Fetching this table does not by itself need a CTe3 object, since info belongs to the
    // function and not to an instance.
    return info;
}

// The key of the annulled document can be nil, but DataAnulacao is not marked so. A date in this
// block is therefore no proof that the document it refers to is known.
VORDA_SOAP_CLASS_DEFINED(CTeAnulacao2)
const soap::ClassInfo& CTeAnulacao2::StaticClass()
{
    static const auto info = soap::Describe<CTeAnulacao2>({
        VORDA_SOAP_PROP(CTeAnulacao2, ChaveCTeAnulado, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAnulacao2, DataAnulacao),
    });
    return info;
}

// CTe3 has a ChaveCTeComplementado row of its own next to the CTeComplementar block. Those are two
// separate places on the wire, and no row links them, so a writer that sets one does not thereby
// set the other.
VORDA_SOAP_CLASS_DEFINED(CTeComplementar2)
const soap::ClassInfo& CTeComplementar2::StaticClass()
{
    // The braces stay even around a single row, since Describe is given a list here as in the
    // longer tables. A second row can then be added without changing the call.
    static const auto info = soap::Describe<CTeComplementar2>({
        VORDA_SOAP_PROP(CTeComplementar2, ChaveCTeComplementado, soap::xoNillable),
    });
    return info;
}

// Chave and ChaveCTeSubstituido are different elements, both nillable, and the shorter name comes
// first because it is a prefix of the longer one. Reading code has to pick the right one by its
// full name.
VORDA_SOAP_CLASS_DEFINED(CTeSubstituicao2)
const soap::ClassInfo& CTeSubstituicao2::StaticClass()
{
    // Emitente has no nil mark here, although the rows of that name in NotaFiscal5 and CTe3 do.
    // Numero is the reverse: nillable here and not in those two. Code shared between the document
    // classes cannot rely on one nil rule for both members.
    static const auto info = soap::Describe<CTeSubstituicao2>({
        VORDA_SOAP_PROP(CTeSubstituicao2, Chave, soap::xoNillable),
        VORDA_SOAP_PROP(CTeSubstituicao2, ChaveCTeSubstituido, soap::xoNillable),
        VORDA_SOAP_PROP(CTeSubstituicao2, ContribuinteICMS),
        VORDA_SOAP_PROP(CTeSubstituicao2, DataEmissao),
        VORDA_SOAP_PROP(CTeSubstituicao2, Emitente),
        VORDA_SOAP_PROP(CTeSubstituicao2, ModeloDocumentoFiscal),
        VORDA_SOAP_PROP(CTeSubstituicao2, Numero, soap::xoNillable),
        VORDA_SOAP_PROP(CTeSubstituicao2, Serie, soap::xoNillable),
        VORDA_SOAP_PROP(CTeSubstituicao2, Subserie, soap::xoNillable),
        VORDA_SOAP_PROP(CTeSubstituicao2, Tipo),
        VORDA_SOAP_PROP(CTeSubstituicao2, Valor),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(Duplicata2)
const soap::ClassInfo& Duplicata2::StaticClass()
{
    // None of the three rows is nillable, so an instalment cannot be sent with its date or amount
    // set to nil. When there is nothing to bill, the nil belongs one level up, on the Duplicata
    // row of CTe3.
    static const auto info = soap::Describe<Duplicata2>({
        VORDA_SOAP_PROP(Duplicata2, DataDuplicata),
        VORDA_SOAP_PROP(Duplicata2, Parcela),
        VORDA_SOAP_PROP(Duplicata2, ValorDuplicata),
    });
    return info;
}

// Container and NumeroLacreContainer can be nil, but DataEntregaContainer is not marked so. A load
// without a container therefore still has a delivery date element, and that date must not be used
// to decide whether there is a container.
VORDA_SOAP_CLASS_DEFINED(InformacaoCarga2)
const soap::ClassInfo& InformacaoCarga2::StaticClass()
{
    // ValorCargaAverbacao and ValorTotalCarga are two amounts with no nil mark. The table does not
    // derive one from the other, so both have to be set by the code that fills the object.
    static const auto info = soap::Describe<InformacaoCarga2>({
        VORDA_SOAP_PROP(InformacaoCarga2, CaracteristicaServico, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoCarga2, CaracteristicaTransporte, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoCarga2, Container, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoCarga2, DataEntregaContainer),
        VORDA_SOAP_PROP(InformacaoCarga2, NumeroLacreContainer, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoCarga2, OutrasCaracteristicas, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoCarga2, ProdutoPredominante, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoCarga2, ValorCargaAverbacao),
        VORDA_SOAP_PROP(InformacaoCarga2, ValorTotalCarga),
    });
    return info;
}

// Each port and terminal appears twice: as a nillable CodigoDocumentacao row and as a row without
// the nil mark. The pairs are joined by their name endings alone, such as PortoPassagemDois, so
// adding a port of call means adding two rows, each at its own sorted place.
VORDA_SOAP_CLASS_DEFINED(InformacaoModal2)
const soap::ClassInfo& InformacaoModal2::StaticClass()
{
    // The ports of call are in alphabetical order, not in travel order. Cinco, Dois, Quatro, Tres,
    // Um puts the fifth first, then the second, fourth, third and first. Code that wants the route
    // has to go by member name, since walking the rows would give 5, 2, 4, 3, 1. Putting them in
    // counting order would break the wire order.
    static const auto info = soap::Describe<InformacaoModal2>({
        VORDA_SOAP_PROP(InformacaoModal2, CodigoDocumentacaoPortoDestino, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoModal2, CodigoDocumentacaoPortoOrigem, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoModal2, CodigoDocumentacaoPortoPassagemCinco, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoModal2, CodigoDocumentacaoPortoPassagemDois, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoModal2, CodigoDocumentacaoPortoPassagemQuatro, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoModal2, CodigoDocumentacaoPortoPassagemTres, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoModal2, CodigoDocumentacaoPortoPassagemUm, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoModal2, CodigoDocumentacaoTerminalDestino, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoModal2, CodigoDocumentacaoTerminalOrigem, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoModal2, DescricaoCarrier, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoModal2, DescricaoViagem, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoModal2, NumeroBooking, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoModal2, NumeroControle, soap::xoNillable),
        VORDA_SOAP_PROP(InformacaoModal2, OcorreuSinistroAvaria),
        VORDA_SOAP_PROP(InformacaoModal2, PortoDestino),
        VORDA_SOAP_PROP(InformacaoModal2, PortoOrigem),
        VORDA_SOAP_PROP(InformacaoModal2, PortoPassagemCinco),
        VORDA_SOAP_PROP(InformacaoModal2, PortoPassagemDois),
        VORDA_SOAP_PROP(InformacaoModal2, PortoPassagemQuatro),
        VORDA_SOAP_PROP(InformacaoModal2, PortoPassagemTres),
        VORDA_SOAP_PROP(InformacaoModal2, PortoPassagemUm),
        VORDA_SOAP_PROP(InformacaoModal2, TerminalDestino),
        VORDA_SOAP_PROP(InformacaoModal2, TerminalOrigem),
        VORDA_SOAP_PROP(InformacaoModal2, TipoPropostaFeeder),
        VORDA_SOAP_PROP(InformacaoModal2, Viagem),
    });
    return info;
}

// Lotacao is the one row without a nil mark. Drivers and vehicles can both be nil, so a reader of
// the road block has to check each list before walking it.
VORDA_SOAP_CLASS_DEFINED(ModalRodoviario2)
const soap::ClassInfo& ModalRodoviario2::StaticClass()
{
    // CIOT and RNTRC are all capitals, yet both keep their alphabetical places, because the names
    // around them already differ at the first letter. Case matters just where names share their
    // opening letters.
    static const auto info = soap::Describe<ModalRodoviario2>({
        VORDA_SOAP_PROP(ModalRodoviario2, CIOT, soap::xoNillable),
        VORDA_SOAP_PROP(ModalRodoviario2, DataEntrega, soap::xoNillable),
        VORDA_SOAP_PROP(ModalRodoviario2, Lotacao),
        VORDA_SOAP_PROP(ModalRodoviario2, Motoristas, soap::xoNillable),
        VORDA_SOAP_PROP(ModalRodoviario2, RNTRC, soap::xoNillable),
        VORDA_SOAP_PROP(ModalRodoviario2, Veiculos, soap::xoNillable),
    });
    return info;
}

// Container has no nil mark here, while the row of the same name in InformacaoCarga2 does.
// NumeroContainer is a separate, nillable row, so the number may be missing even when Container is
// filled.
VORDA_SOAP_CLASS_DEFINED(ModalAquaviarioContainer2)
const soap::ClassInfo& ModalAquaviarioContainer2::StaticClass()
{
    // The three seals are fixed, separate elements and not a list. Each can be nil on its own, so
    // Lacre2 may hold a value while Lacre1 is nil, and a reader should check all three and not
    // stop at the first nil. A fourth seal would need its own member and row.
    static const auto info = soap::Describe<ModalAquaviarioContainer2>({
        VORDA_SOAP_PROP(ModalAquaviarioContainer2, Container),
        VORDA_SOAP_PROP(ModalAquaviarioContainer2, Documentos, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAquaviarioContainer2, Lacre1, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAquaviarioContainer2, Lacre2, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAquaviarioContainer2, Lacre3, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAquaviarioContainer2, NumeroContainer, soap::xoNillable),
    });
    return info;
}

// TipoDocumento has no nil mark, but Chave, Numero and Serie do. The table does not say which of
// them goes with which type, so reading code has to cope with a document whose key or number is
// nil.
VORDA_SOAP_CLASS_DEFINED(ModalAquaviarioContainerDocumento2)
const soap::ClassInfo& ModalAquaviarioContainerDocumento2::StaticClass()
{
    static const auto info = soap::Describe<ModalAquaviarioContainerDocumento2>({
        VORDA_SOAP_PROP(ModalAquaviarioContainerDocumento2, Chave, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAquaviarioContainerDocumento2, Numero, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAquaviarioContainerDocumento2, Serie, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAquaviarioContainerDocumento2, TipoDocumento),
        VORDA_SOAP_PROP(ModalAquaviarioContainerDocumento2, UnidadeMedidaRateada),
    });
    return info;
}

// ValorTarifa is nillable, unlike the amounts in InformacaoCarga2 and Duplicata2, so here a nil
// tariff can be told apart from a tariff of zero.
VORDA_SOAP_CLASS_DEFINED(ModalDutoviario2)
const soap::ClassInfo& ModalDutoviario2::StaticClass()
{
    // DataFimPrestacaoServico comes before DataInicioPrestacaoServico because 'F' sorts before
    // 'I'. Each can be nil without the other, so the period may be open at either end, and code
    // that computes a duration has to check both.
    static const auto info = soap::Describe<ModalDutoviario2>({
        VORDA_SOAP_PROP(ModalDutoviario2, DataFimPrestacaoServico, soap::xoNillable),
        VORDA_SOAP_PROP(ModalDutoviario2, DataInicioPrestacaoServico, soap::xoNillable),
        VORDA_SOAP_PROP(ModalDutoviario2, ValorTarifa, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(Observacao3)
const soap::ClassInfo& Observacao3::StaticClass()
{
    // Either half of the pair can be nil, so a text may come without a field name and a field name
    // without a text. Code that keys notes by Campo has to allow for that.
    static const auto info = soap::Describe<Observacao3>({
        VORDA_SOAP_PROP(Observacao3, Campo, soap::xoNillable),
        VORDA_SOAP_PROP(Observacao3, Texto, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_cte
}  // namespace vorda::contratos_cargas
