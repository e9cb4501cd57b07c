// The property tables of load documents and CT-e: each class's
// properties in wire order, with their occurrence.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

namespace webservice_carga {

// Conhecimentos is the one nillable row of nine; the protocol, the weights and the amounts are
// not. A load can therefore report its totals while its list of documents is nil.
VORDA_SOAP_CLASS_DEFINED(CargaDocumentos2)
const soap::ClassInfo& CargaDocumentos2::StaticClass()
{
    // ValorFrete comes first of its group because it is a prefix of the three names that follow
    // it, and ValorICMS comes after them since 'F' (0x46) sorts below 'I' (0x49). The four freight
    // rows are separate values, so none of them may be dropped as a repeat of another.
    static const auto info = soap::Describe<CargaDocumentos2>({
        VORDA_SOAP_PROP(CargaDocumentos2, Conhecimentos, soap::xoNillable),
        VORDA_SOAP_PROP(CargaDocumentos2, PesoBruto),
        VORDA_SOAP_PROP(CargaDocumentos2, PesoLiquido),
        VORDA_SOAP_PROP(CargaDocumentos2, ProtocoloCarga),
        VORDA_SOAP_PROP(CargaDocumentos2, ValorFrete),
        VORDA_SOAP_PROP(CargaDocumentos2, ValorFreteAPagar),
        VORDA_SOAP_PROP(CargaDocumentos2, ValorFreteEmbarcador),
        VORDA_SOAP_PROP(CargaDocumentos2, ValorFreteLiquido),
        VORDA_SOAP_PROP(CargaDocumentos2, ValorICMS),
    });
    return info;
}

}  // namespace webservice_carga

namespace webservice_cte {

// Rates, percentages, weights and the Flag rows are not nillable, and of the Valor rows ValorFrete
// alone is. All thirteen rows that start with Data are nillable, so a document that has not been
// cancelled or delivered can leave those dates nil. Chave may be nil, while Numero, Serie and
// Protocolo may not. The five linked CT-e kinds, Anulacao, Complementar, Duplicado, Original and
// Substituto, each have two rows, one under NumeroCTe and one under NumeroControleCTe; a new kind
// would need both.
VORDA_SOAP_CLASS_DEFINED(CTe4)
const soap::ClassInfo& CTe4::StaticClass()
{
    // In a table this long the byte-wise order is easy to break, since capitals sort before small
    // letters. AliquotaISS stands before AliquotaIcmsDestinatario as 'S' (0x53) is below 'c'
    // (0x63), DataETA before DataEmbarque as 'T' (0x54) is below 'm' (0x6D), NumeroCTeSubstituto
    // before NumeroCarga, and NumeroMDFeVinculado before NumeroManifesto. A sort that ignores case
    // would reverse all four pairs and so alter the wire order. DocumentoGlobalizado likewise
    // precedes Documentos, because 'G' (0x47) is below 's' (0x73).
    static const auto info = soap::Describe<CTe4>({
        VORDA_SOAP_PROP(CTe4, Afretamento),
        VORDA_SOAP_PROP(CTe4, AliquotaCofins),
        VORDA_SOAP_PROP(CTe4, AliquotaISS),
        VORDA_SOAP_PROP(CTe4, AliquotaIcmsDestinatario),
        VORDA_SOAP_PROP(CTe4, AliquotaIcmsPobreza),
        VORDA_SOAP_PROP(CTe4, AliquotaIcmsRemetente),
        VORDA_SOAP_PROP(CTe4, AliquotaPis),
        VORDA_SOAP_PROP(CTe4, CFOP),
        VORDA_SOAP_PROP(CTe4, CTeFaturadoExclusivamente),
        VORDA_SOAP_PROP(CTe4, CentroResultado, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, CentroResultadoDestinatario, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, CentroResultadoEscrituracao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, Chave, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, ChaveCTeVinculado, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, Containeres, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, ContasContabeis, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DataAnulacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DataAutorizacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DataCancelamento, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DataColeta, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DataETA, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DataEmbarque, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DataEmissao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DataEmissaoBoleto, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DataEmissaoFatura, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DataEmissaoMDFeVinculado, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DataEntrega, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DataPreviaVencimento, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DataPrevisaoEntrega, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, Destinatario, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DocumentoGlobalizado),
        VORDA_SOAP_PROP(CTe4, Documentos, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, DocumentosAnterior, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, Expedidor, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, FlagDebitoIcms),
        VORDA_SOAP_PROP(CTe4, FlagDebitoPisCofins),
        VORDA_SOAP_PROP(CTe4, FlagIsendoContribuicoes),
        VORDA_SOAP_PROP(CTe4, FlagIsentoIcms),
        VORDA_SOAP_PROP(CTe4, FlagIsentoPisCofins),
        VORDA_SOAP_PROP(CTe4, InticativoRetencaoIss),
        VORDA_SOAP_PROP(CTe4, ItemServico, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, LocalidadeFimPrestacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, LocalidadeInicioPrestacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, Lotacao),
        VORDA_SOAP_PROP(CTe4, MensagemRetornoSefaz, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, Modelo, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, MotivoCancelamento, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, Motoristas, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, MunicipioColeta, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, MunicipioEntrega, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, MunicipioRemetente, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NaturezaOperacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NaturezaServico, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, Numero),
        VORDA_SOAP_PROP(CTe4, NumeroBoleto, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroCEFEEDER, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroCEMercante, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroCTeAnulacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroCTeComplementar, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroCTeDuplicado, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroCTeOriginal, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroCTeSubstituto, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroCarga, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroControle, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroControleCTeAnulacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroControleCTeComplementar, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroControleCTeDuplicado, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroControleCTeOriginal, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroControleCTeSubstituto, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroMDFeVinculado, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroManifesto, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroManifestoFEEDER, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroManifestoTransbordo, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroNFSePrefeitura, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroProtocoloANTAQ, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, NumeroTitulo),
        VORDA_SOAP_PROP(CTe4, ObservacoesContribuinte, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, OcorreuSinistroAvaria),
        VORDA_SOAP_PROP(CTe4, PDF, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, PDFBoleto, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, PercentualIcmsDestinatario),
        VORDA_SOAP_PROP(CTe4, PercentualIcmsRemetente),
        VORDA_SOAP_PROP(CTe4, Peso),
        VORDA_SOAP_PROP(CTe4, PesoCubado),
        VORDA_SOAP_PROP(CTe4, PesoFaturado),
        VORDA_SOAP_PROP(CTe4, PossuiCTeComplementar),
        VORDA_SOAP_PROP(CTe4, PrazoPgtoCliente, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, PrazoPgtoSacado, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, ProdutoPredominante, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, Protocolo),
        VORDA_SOAP_PROP(CTe4, ProtocoloAutorizacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, ProtocoloCancelamentoInutilizacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, ProtocoloCarga),
        VORDA_SOAP_PROP(CTe4, ProtocolosDePedidos, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, Recebedor, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, Remetente, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, SFCSacado, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, Serie),
        VORDA_SOAP_PROP(CTe4, SituacaoCTeSefaz),
        VORDA_SOAP_PROP(CTe4, StatusMDFeVinculado),
        VORDA_SOAP_PROP(CTe4, TipoCTE),
        VORDA_SOAP_PROP(CTe4, TipoDocumentoFiscal, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, TipoIcms, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, TipoModal),
        VORDA_SOAP_PROP(CTe4, TipoOperacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, TipoServico),
        VORDA_SOAP_PROP(CTe4, TipoTomador),
        VORDA_SOAP_PROP(CTe4, Tomador, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, TransportadoraEmitente, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, ValorBaseIcms),
        VORDA_SOAP_PROP(CTe4, ValorBaseIcmsDestinatario),
        VORDA_SOAP_PROP(CTe4, ValorBaseIcmsPobreza),
        VORDA_SOAP_PROP(CTe4, ValorBaseIcmsRemetente),
        VORDA_SOAP_PROP(CTe4, ValorFrete, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, ValorIcmsDestinatario),
        VORDA_SOAP_PROP(CTe4, ValorIcmsPobreza),
        VORDA_SOAP_PROP(CTe4, ValorIcmsReduzido),
        VORDA_SOAP_PROP(CTe4, ValorIcmsRemetente),
        VORDA_SOAP_PROP(CTe4, ValorIss),
        VORDA_SOAP_PROP(CTe4, ValorReducao),
        VORDA_SOAP_PROP(CTe4, ValorTaxaFeeder),
        VORDA_SOAP_PROP(CTe4, ValorTotalMercadoria),
        VORDA_SOAP_PROP(CTe4, Veiculo, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, VersaoCTE, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, XML, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, XMLAutorizacao, soap::xoNillable),
        VORDA_SOAP_PROP(CTe4, XMLCancelamento, soap::xoNillable),
    });
    // Later calls skip the row list altogether and return the finished table, so asking for this
    // class repeatedly does not rebuild its long list.
    return info;
}

// All eleven rows are nillable, Numero and Serie included, whereas CTe4 lists those two without
// the flag. Code that handles both classes cannot assume that a number is there.
VORDA_SOAP_CLASS_DEFINED(DocumentosCTe2)
const soap::ClassInfo& DocumentosCTe2::StaticClass()
{
    static const auto info = soap::Describe<DocumentosCTe2>({
        VORDA_SOAP_PROP(DocumentosCTe2, ChaveNFe, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentosCTe2, CodigoProduto, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentosCTe2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentosCTe2, NCMPredominante, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentosCTe2, Numero, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentosCTe2, NumeroCanhoto, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentosCTe2, NumeroControleCliente, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentosCTe2, NumeroReferenciaEDI, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentosCTe2, PINSuframa, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentosCTe2, Serie, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentosCTe2, XML, soap::xoNillable),
    });
    return info;
}

// Numero, PesoTotal, ValorMercadoria and ValorTotal are the four of eleven rows without the
// nillable flag. Serie is nillable even though Numero is not, so a previous CT-e can have a number
// and no series, and matching on the pair must allow for that.
VORDA_SOAP_CLASS_DEFINED(CTeAnterior2)
const soap::ClassInfo& CTeAnterior2::StaticClass()
{
    static const auto info = soap::Describe<CTeAnterior2>({
        VORDA_SOAP_PROP(CTeAnterior2, CNPJCPF, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAnterior2, ChaveCTe, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAnterior2, DataHoraEmissao, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAnterior2, IERG, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAnterior2, Notas, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAnterior2, Numero),
        VORDA_SOAP_PROP(CTeAnterior2, PesoTotal),
        VORDA_SOAP_PROP(CTeAnterior2, Serie, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAnterior2, TipoDocumento, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAnterior2, ValorMercadoria),
        VORDA_SOAP_PROP(CTeAnterior2, ValorTotal),
    });
    return info;
}

// Six of the seven names also occur in DocumentosCTe2, but the EDI reference is ReferenciaEDI here
// and NumeroReferenciaEDI there. The name changes its place as well: here it follows PINSuframa,
// there it precedes it. Copying between the two classes needs an explicit mapping for that
// property.
VORDA_SOAP_CLASS_DEFINED(CTeAnteriorNota2)
const soap::ClassInfo& CTeAnteriorNota2::StaticClass()
{
    static const auto info = soap::Describe<CTeAnteriorNota2>({
        VORDA_SOAP_PROP(CTeAnteriorNota2, ChaveNFe, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAnteriorNota2, CodigoProduto, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAnteriorNota2, NCMPredominante, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAnteriorNota2, Numero, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAnteriorNota2, PINSuframa, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAnteriorNota2, ReferenciaEDI, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAnteriorNota2, Serie, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_cte

namespace cte {

// Identificador and Descricao are both nillable, so an observation may have text without an
// identifier; code that indexes observations by identifier has to expect nil.
VORDA_SOAP_CLASS_DEFINED(Observacao4)
const soap::ClassInfo& Observacao4::StaticClass()
{
    static const auto info = soap::Describe<Observacao4>({
        VORDA_SOAP_PROP(Observacao4, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(Observacao4, Identificador, soap::xoNillable),
    });
    return info;
}

}  // namespace cte

namespace embarcador_configuracaocontabil {

// The account is given by its integration code alone, and that code is nillable, so an entry can
// exist without pointing to any account.
VORDA_SOAP_CLASS_DEFINED(ContaContabil2)
const soap::ClassInfo& ContaContabil2::StaticClass()
{
    static const auto info = soap::Describe<ContaContabil2>({
        VORDA_SOAP_PROP(ContaContabil2, CodigoIntegracao, soap::xoNillable),
    });
    return info;
}

// Valor is not nillable while CodigoIntegracao is. An amount can therefore come without the cost
// centre it belongs to, and code that sums by centre needs a rule for the nil code.
VORDA_SOAP_CLASS_DEFINED(CentroResultado4)
const soap::ClassInfo& CentroResultado4::StaticClass()
{
    static const auto info = soap::Describe<CentroResultado4>({
        VORDA_SOAP_PROP(CentroResultado4, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(CentroResultado4, Valor),
    });
    return info;
}

}  // namespace embarcador_configuracaocontabil

namespace embarcador_cte {

// DataPrevistaEntrega is the one of eight rows that is not nillable, so an expected delivery date
// is part of the air data even where tariff, dimension and numbers are nil. ValorTarifa is
// nillable, unlike ValorFrete in ModalFerroviario2, so a nil tariff must be kept apart from a
// tariff of zero.
VORDA_SOAP_CLASS_DEFINED(ModalAereo2)
const soap::ClassInfo& ModalAereo2::StaticClass()
{
    static const auto info = soap::Describe<ModalAereo2>({
        VORDA_SOAP_PROP(ModalAereo2, ClasseTarifa, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAereo2, CodigoTarifa, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAereo2, DataPrevistaEntrega),
        VORDA_SOAP_PROP(ModalAereo2, Dimensao, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAereo2, Manuseios, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAereo2, NumeroMinuta, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAereo2, NumeroOperacionalConhecimentoAereo, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAereo2, ValorTarifa, soap::xoNillable),
    });
    return info;
}

// The single row is not nillable, so an entry of this class stands for one handling instruction
// and cannot be left blank through nil.
VORDA_SOAP_CLASS_DEFINED(ModalAereoManuseio2)
const soap::ClassInfo& ModalAereoManuseio2::StaticClass()
{
    static const auto info = soap::Describe<ModalAereoManuseio2>({
        VORDA_SOAP_PROP(ModalAereoManuseio2, InformacaoManuseio),
    });
    return info;
}

// The flags are the reverse of those in Viagem2: there Navio is nillable while Direcao and
// NumeroViagem are not, here Navio is fixed and the other two may be nil. Code that fills one
// class from the other has to handle nil on both sides.
VORDA_SOAP_CLASS_DEFINED(ModalAquaviario2)
const soap::ClassInfo& ModalAquaviario2::StaticClass()
{
    static const auto info = soap::Describe<ModalAquaviario2>({
        VORDA_SOAP_PROP(ModalAquaviario2, Balsas, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAquaviario2, Direcao, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAquaviario2, Navio),
        VORDA_SOAP_PROP(ModalAquaviario2, NumeroViagem, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAquaviario2, ValorAdicionalAfrmm, soap::xoNillable),
        VORDA_SOAP_PROP(ModalAquaviario2, ValorPrestacaoAfrmm, soap::xoNillable),
    });
    return info;
}

// Balsa is nillable, unlike the single row of ModalFerroviarioFerrovia2, so the count of barge
// entries may be higher than the count of barges that are actually given.
VORDA_SOAP_CLASS_DEFINED(ModalAquaviarioBalsa2)
const soap::ClassInfo& ModalAquaviarioBalsa2::StaticClass()
{
    static const auto info = soap::Describe<ModalAquaviarioBalsa2>({
        VORDA_SOAP_PROP(ModalAquaviarioBalsa2, Balsa, soap::xoNillable),
    });
    return info;
}

// TipoTrafego and ValorFrete are the two rows without the nillable flag. FerroviaEmitente and
// Ferrovias are separate rows, the issuing railway and the list, and they sort at the ninth
// letter: 'E' (0x45) comes before 's' (0x73).
VORDA_SOAP_CLASS_DEFINED(ModalFerroviario2)
const soap::ClassInfo& ModalFerroviario2::StaticClass()
{
    static const auto info = soap::Describe<ModalFerroviario2>({
        VORDA_SOAP_PROP(ModalFerroviario2, ChaveCTeFerroviaOrigem, soap::xoNillable),
        VORDA_SOAP_PROP(ModalFerroviario2, FerroviaEmitente, soap::xoNillable),
        VORDA_SOAP_PROP(ModalFerroviario2, Ferrovias, soap::xoNillable),
        VORDA_SOAP_PROP(ModalFerroviario2, NumeroFluxoFerroviario, soap::xoNillable),
        VORDA_SOAP_PROP(ModalFerroviario2, ResponsavelFaturamento, soap::xoNillable),
        VORDA_SOAP_PROP(ModalFerroviario2, TipoTrafego),
        VORDA_SOAP_PROP(ModalFerroviario2, ValorFrete),
    });
    return info;
}

// Ferrovia is not nillable, so each entry has to name a railway; to express that there is none,
// leave the entry out.
VORDA_SOAP_CLASS_DEFINED(ModalFerroviarioFerrovia2)
const soap::ClassInfo& ModalFerroviarioFerrovia2::StaticClass()
{
    static const auto info = soap::Describe<ModalFerroviarioFerrovia2>({
        VORDA_SOAP_PROP(ModalFerroviarioFerrovia2, Ferrovia),
    });
    return info;
}

// All three rows are nillable, so Containers needs a test before it is walked, and a nil
// IndicadorNegociavel differs from an explicit indicator value.
VORDA_SOAP_CLASS_DEFINED(ModalMultimodal2)
const soap::ClassInfo& ModalMultimodal2::StaticClass()
{
    static const auto info = soap::Describe<ModalMultimodal2>({
        VORDA_SOAP_PROP(ModalMultimodal2, Containers, soap::xoNillable),
        VORDA_SOAP_PROP(ModalMultimodal2, IndicadorNegociavel, soap::xoNillable),
        VORDA_SOAP_PROP(ModalMultimodal2, NumeroCOTM, soap::xoNillable),
    });
    return info;
}

// Container is not nillable, while its documents and seals are. The seals are three numbered
// properties rather than a list, so a container holds at most three, and a fourth would need a new
// member and row. Each is nillable by itself, so Lacre2 can be filled while Lacre1 is nil.
VORDA_SOAP_CLASS_DEFINED(ModalMultimodalContainer2)
const soap::ClassInfo& ModalMultimodalContainer2::StaticClass()
{
    static const auto info = soap::Describe<ModalMultimodalContainer2>({
        VORDA_SOAP_PROP(ModalMultimodalContainer2, Container),
        VORDA_SOAP_PROP(ModalMultimodalContainer2, Documentos, soap::xoNillable),
        VORDA_SOAP_PROP(ModalMultimodalContainer2, Lacre1, soap::xoNillable),
        VORDA_SOAP_PROP(ModalMultimodalContainer2, Lacre2, soap::xoNillable),
        VORDA_SOAP_PROP(ModalMultimodalContainer2, Lacre3, soap::xoNillable),
    });
    return info;
}

// TipoDocumento and UnidadeMedidaRateada are not nillable, but Chave, Numero and Serie all are.
// The table allows a typed entry with neither a key nor a number, so code that looks up the
// document has to check which of them it was given.
VORDA_SOAP_CLASS_DEFINED(ModalMultimodalContainerDocumento2)
const soap::ClassInfo& ModalMultimodalContainerDocumento2::StaticClass()
{
    static const auto info = soap::Describe<ModalMultimodalContainerDocumento2>({
        VORDA_SOAP_PROP(ModalMultimodalContainerDocumento2, Chave, soap::xoNillable),
        VORDA_SOAP_PROP(ModalMultimodalContainerDocumento2, Numero, soap::xoNillable),
        VORDA_SOAP_PROP(ModalMultimodalContainerDocumento2, Serie, soap::xoNillable),
        VORDA_SOAP_PROP(ModalMultimodalContainerDocumento2, TipoDocumento),
        VORDA_SOAP_PROP(ModalMultimodalContainerDocumento2, UnidadeMedidaRateada),
    });
    return info;
}

// Six of the sixteen rows have no nillable flag: DataEmissao, Numero, Peso, PesoCubado, Valor and
// Volumes. Chave is nillable, so it cannot be assumed when matching notes. Protocolo is nillable
// as well, although CTe4 lists the same name without the flag. PINSuframa comes before Peso
// because 'I' (0x49) is below 'e' (0x65).
VORDA_SOAP_CLASS_DEFINED(NFe2)
const soap::ClassInfo& NFe2::StaticClass()
{
    static const auto info = soap::Describe<NFe2>({
        VORDA_SOAP_PROP(NFe2, CFOP, soap::xoNillable),
        VORDA_SOAP_PROP(NFe2, Chave, soap::xoNillable),
        VORDA_SOAP_PROP(NFe2, DataEmissao),
        VORDA_SOAP_PROP(NFe2, NCMPredominante, soap::xoNillable),
        VORDA_SOAP_PROP(NFe2, Numero),
        VORDA_SOAP_PROP(NFe2, NumeroControleCliente, soap::xoNillable),
        VORDA_SOAP_PROP(NFe2, NumeroPedido, soap::xoNillable),
        VORDA_SOAP_PROP(NFe2, NumeroReferenciaEDI, soap::xoNillable),
        VORDA_SOAP_PROP(NFe2, NumeroRomaneio, soap::xoNillable),
        VORDA_SOAP_PROP(NFe2, PINSuframa, soap::xoNillable),
        VORDA_SOAP_PROP(NFe2, Peso),
        VORDA_SOAP_PROP(NFe2, PesoCubado),
        VORDA_SOAP_PROP(NFe2, Protocolo, soap::xoNillable),
        VORDA_SOAP_PROP(NFe2, Transportador, soap::xoNillable),
        VORDA_SOAP_PROP(NFe2, Valor),
        VORDA_SOAP_PROP(NFe2, Volumes),
    });
    return info;
}

// Unlike in NFe2, Numero is nillable here, and there is a Serie row but no Chave row, so a note is
// identified by its number and series, and both may be nil. The dates, model, weight and amounts
// make up the nine rows without the flag. PIN and PINSuframa are two different properties, and the
// shorter sorts first as the prefix of the other.
VORDA_SOAP_CLASS_DEFINED(NotaFiscal6)
const soap::ClassInfo& NotaFiscal6::StaticClass()
{
    static const auto info = soap::Describe<NotaFiscal6>({
        VORDA_SOAP_PROP(NotaFiscal6, BaseCalculoICMS),
        VORDA_SOAP_PROP(NotaFiscal6, BaseCalculoICMSST),
        VORDA_SOAP_PROP(NotaFiscal6, CFOP, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal6, DataEmissao),
        VORDA_SOAP_PROP(NotaFiscal6, ModeloNotaFiscal),
        VORDA_SOAP_PROP(NotaFiscal6, NCMPredominante, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal6, Numero, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal6, NumeroControleCliente, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal6, NumeroReferenciaEDI, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal6, PIN, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal6, PINSuframa, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal6, Peso),
        VORDA_SOAP_PROP(NotaFiscal6, Serie, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal6, Valor),
        VORDA_SOAP_PROP(NotaFiscal6, ValorICMS),
        VORDA_SOAP_PROP(NotaFiscal6, ValorICMSST),
        VORDA_SOAP_PROP(NotaFiscal6, ValorProdutos),
    });
    return info;
}

// DataEmissao, Peso, Tipo and Valor are the four of eleven rows that are not nillable. There is
// neither a key nor a series row, and Numero may be nil, so Tipo with the date and amount can be
// all that tells one document from another.
VORDA_SOAP_CLASS_DEFINED(OutroDocumento2)
const soap::ClassInfo& OutroDocumento2::StaticClass()
{
    static const auto info = soap::Describe<OutroDocumento2>({
        VORDA_SOAP_PROP(OutroDocumento2, CFOP, soap::xoNillable),
        VORDA_SOAP_PROP(OutroDocumento2, DataEmissao),
        VORDA_SOAP_PROP(OutroDocumento2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(OutroDocumento2, NCMPredominante, soap::xoNillable),
        VORDA_SOAP_PROP(OutroDocumento2, Numero, soap::xoNillable),
        VORDA_SOAP_PROP(OutroDocumento2, NumeroControleCliente, soap::xoNillable),
        VORDA_SOAP_PROP(OutroDocumento2, NumeroReferenciaEDI, soap::xoNillable),
        VORDA_SOAP_PROP(OutroDocumento2, PINSuframa, soap::xoNillable),
        VORDA_SOAP_PROP(OutroDocumento2, Peso),
        VORDA_SOAP_PROP(OutroDocumento2, Tipo),
        VORDA_SOAP_PROP(OutroDocumento2, Valor),
    });
    return info;
}

// The previous document is known here by its access key and issuer, both nillable. There is no
// number or date row to fall back on when ChaveAcesso is nil.
VORDA_SOAP_CLASS_DEFINED(DocumentoAnterior2)
const soap::ClassInfo& DocumentoAnterior2::StaticClass()
{
    static const auto info = soap::Describe<DocumentoAnterior2>({
        VORDA_SOAP_PROP(DocumentoAnterior2, ChaveAcesso, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoAnterior2, Emitente, soap::xoNillable),
    });
    return info;
}

// In place of the access key of DocumentoAnterior2, this class has number, series, type and date.
// DataEmissao alone is not nillable; the type row is, so a reader cannot choose its handling from
// the type without testing it first.
VORDA_SOAP_CLASS_DEFINED(DocumentoAnteriorPapel2)
const soap::ClassInfo& DocumentoAnteriorPapel2::StaticClass()
{
    static const auto info = soap::Describe<DocumentoAnteriorPapel2>({
        VORDA_SOAP_PROP(DocumentoAnteriorPapel2, DataEmissao),
        VORDA_SOAP_PROP(DocumentoAnteriorPapel2, Emitente, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoAnteriorPapel2, Numero, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoAnteriorPapel2, Serie, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoAnteriorPapel2, TipoDocumentoTransportaAnteriorPapel, soap::xoNillable),
    });
    return info;
}

// Unidade and UnidadeMedida are separate rows with different flags: the first is not nillable, the
// second is. Quantidade can thus be read together with Unidade, while Medida and UnidadeMedida add
// detail that may be nil. Unidade sorts before UnidadeMedida as its prefix.
VORDA_SOAP_CLASS_DEFINED(QuantidadeCarga2)
const soap::ClassInfo& QuantidadeCarga2::StaticClass()
{
    static const auto info = soap::Describe<QuantidadeCarga2>({
        VORDA_SOAP_PROP(QuantidadeCarga2, Medida, soap::xoNillable),
        VORDA_SOAP_PROP(QuantidadeCarga2, Quantidade),
        VORDA_SOAP_PROP(QuantidadeCarga2, Unidade),
        VORDA_SOAP_PROP(QuantidadeCarga2, UnidadeMedida, soap::xoNillable),
    });
    return info;
}

// Codigo is not nillable and Descricao is. UnidadeDeMedida2 in embarcador_carga has these two rows
// with the same flags plus UnidadeMedida, so the classes are alike but not interchangeable.
VORDA_SOAP_CLASS_DEFINED(UnidadeMedida3)
const soap::ClassInfo& UnidadeMedida3::StaticClass()
{
    static const auto info = soap::Describe<UnidadeMedida3>({
        VORDA_SOAP_PROP(UnidadeMedida3, Codigo),
        VORDA_SOAP_PROP(UnidadeMedida3, Descricao, soap::xoNillable),
    });
    return info;
}

// NumeroONU is the one of nine rows that is not nillable. Quantidade and Volumes are nillable here
// but fixed in QuantidadeCarga2 and NFe2 respectively, so code shared between these classes must
// accept nil. QuantidadeTotal is a row of its own and may be present while Quantidade is nil.
VORDA_SOAP_CLASS_DEFINED(ProdutoPerigoso2)
const soap::ClassInfo& ProdutoPerigoso2::StaticClass()
{
    static const auto info = soap::Describe<ProdutoPerigoso2>({
        VORDA_SOAP_PROP(ProdutoPerigoso2, ClasseRisco, soap::xoNillable),
        VORDA_SOAP_PROP(ProdutoPerigoso2, Grupo, soap::xoNillable),
        VORDA_SOAP_PROP(ProdutoPerigoso2, NomeApropriado, soap::xoNillable),
        VORDA_SOAP_PROP(ProdutoPerigoso2, NumeroONU),
        VORDA_SOAP_PROP(ProdutoPerigoso2, PontoFulgor, soap::xoNillable),
        VORDA_SOAP_PROP(ProdutoPerigoso2, Quantidade, soap::xoNillable),
        VORDA_SOAP_PROP(ProdutoPerigoso2, QuantidadeTotal, soap::xoNillable),
        VORDA_SOAP_PROP(ProdutoPerigoso2, UnidadeDeMedida, soap::xoNillable),
        VORDA_SOAP_PROP(ProdutoPerigoso2, Volumes, soap::xoNillable),
    });
    return info;
}

// ResponsavelSeguro and Valor are not nillable, while policy, endorsement and both insurer rows
// are. Insurance can thus be declared with a responsible party and an amount but no policy yet.
// The insurer's name is in Seguradora here, where Averbacao2 calls it NomeSeguradora, and
// Averbacao is a property of this class and not the class of similar name.
VORDA_SOAP_CLASS_DEFINED(Seguro2)
const soap::ClassInfo& Seguro2::StaticClass()
{
    static const auto info = soap::Describe<Seguro2>({
        VORDA_SOAP_PROP(Seguro2, Apolice, soap::xoNillable),
        VORDA_SOAP_PROP(Seguro2, Averbacao, soap::xoNillable),
        VORDA_SOAP_PROP(Seguro2, CNPJSeguradora, soap::xoNillable),
        VORDA_SOAP_PROP(Seguro2, ResponsavelSeguro),
        VORDA_SOAP_PROP(Seguro2, Seguradora, soap::xoNillable),
        VORDA_SOAP_PROP(Seguro2, Valor),
    });
    return info;
}

}  // namespace embarcador_cte
}  // namespace vorda::contratos_cargas
