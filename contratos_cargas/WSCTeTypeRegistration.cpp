// The type registrations of the transport-document port, in four blocks called in order: its
// own enumerations and arrays and its copies of the loads port's, then every class (complex type,
// then its element class) with the item element of each of its array properties right after the
// complex type. The shared contracts are the loads port's classes, registered again under this
// module, so that each module keeps its own record of them.
#include "contratos_cargas/WSCTe.h"

namespace vorda::contratos_cargas {
namespace {

// Internal linkage through the unnamed namespace lets another port's source file define a Registro
// of its own without a clash at link time.
soap::UnitRegistrar Registro()
{
    // The unit name is the key under which the four blocks file their entries. It is written here
    // once so that they cannot drift apart; a different string in one block would split the port's
    // record in two.
    return soap::RemClassRegistry().ForUnit("WSCTe");
}

}  // namespace

// Registers the port's enumerations and most of its array types. Enumerations and arrays go
// through RegisterXSInfo, which takes the C++ type, the contract namespace and the C++ name, plus
// an external name where the XML one differs. Classes use RegisterXSClass instead and start in the
// next block.
void WSCTeTypeRegistration1()
{
    // Each block asks for its own registrar and drops it on return, so the blocks share no local
    // state. What links them is the unit name inside Registro and the order in which they are
    // called.
    auto r = Registro();
    // The type is named twice, as a template argument and as a string. The compiler checks the
    // first only, so renaming an enumeration means changing the string by hand as well.
    r.RegisterXSInfo<dominio_enumeradores::IntegradoraAverbacao>(Contrato("Dominio.Enumeradores"),
                                                                 "IntegradoraAverbacao");
    // The C++ namespace and the contract namespace go together: embarcador_enumeradores with
    // Dominio.ObjetosDeValor.Embarcador.Enumeradores, dominio_enumeradores with
    // Dominio.Enumeradores. When adding a line, take both from the same pair; a mismatch still
    // compiles, since the contract name is only text.
    r.RegisterXSInfo<embarcador_enumeradores::ResponsavelSeguro>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ResponsavelSeguro");
    r.RegisterXSInfo<embarcador_enumeradores::SeguradoraAverbacao>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SeguradoraAverbacao");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoAverbacaoFechamento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoAverbacaoFechamento");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoDocumento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoDocumento");
    // The enumeration shares its name with the SituacaoFatura property of Faturas2 and CTeFatura2.
    // This line concerns the type alone; properties are described in each class's StaticClass.
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoFatura>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoFatura");
    r.RegisterXSInfo<dominio_enumeradores::StatusCCe>(Contrato("Dominio.Enumeradores"), "StatusCCe");
    r.RegisterXSInfo<embarcador_enumeradores::StatusTitulo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                            "StatusTitulo");
    r.RegisterXSInfo<dominio_enumeradores::TipoCampoCCe>(Contrato("Dominio.Enumeradores"), "TipoCampoCCe");
    // The nine enumerations before this one are those whose name tables stand in
    // WSCTeDocumentosPaginacao.cpp. A new one there needs both steps, an EnumInfoOf overload and a
    // line in this group.
    r.RegisterXSInfo<embarcador_enumeradores::TipoDocumentoRetorno>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoDocumentoRetorno");
    // A second alphabetical run starts here, from DirecaoViagemMultimodal to UnidadeMedida2: the
    // enumerations shared with the loads port. Keeping the two runs separate shows which types
    // belong to this port alone.
    r.RegisterXSInfo<embarcador_enumeradores::DirecaoViagemMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "DirecaoViagemMultimodal");
    r.RegisterXSInfo<embarcador_enumeradores::Escolaridade>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                            "Escolaridade");
    r.RegisterXSInfo<embarcador_enumeradores::EstadoCivil>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "EstadoCivil");
    r.RegisterXSInfo<embarcador_enumeradores::FerroviaResponsavel>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "FerroviaResponsavel");
    // Sorting goes by type name and not by namespace, so entries of Dominio.Enumeradores turn up
    // between those of the Embarcador enumerations. The namespace has to be read on each line and
    // cannot be assumed from its neighbours.
    r.RegisterXSInfo<dominio_enumeradores::FormaAverbacaoCTE>(Contrato("Dominio.Enumeradores"), "FormaAverbacaoCTE");
    r.RegisterXSInfo<embarcador_enumeradores::IndicadorIE>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "IndicadorIE");
    r.RegisterXSInfo<embarcador_enumeradores::InformacaoManuseio>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "InformacaoManuseio");
    r.RegisterXSInfo<embarcador_enumeradores::ModalPropostaMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ModalPropostaMultimodal");
    r.RegisterXSInfo<embarcador_enumeradores::ModeloNotaFiscal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ModeloNotaFiscal");
    r.RegisterXSInfo<embarcador_enumeradores::ModoCompraValePedagioTarget>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ModoCompraValePedagioTarget");
    r.RegisterXSInfo<dominio_enumeradores::OpcaoSimNao>(Contrato("Dominio.Enumeradores"), "OpcaoSimNao");
    // The only enumeration here from Dominio.ObjetosDeValor.Enumerador, which is singular and has
    // no Embarcador part. It is a third namespace beside the two used by the other enumerations,
    // not a shortened spelling of one of them.
    r.RegisterXSInfo<enumerador::OrgaoEmissorRG>(Contrato("Dominio.ObjetosDeValor.Enumerador"), "OrgaoEmissorRG");
    r.RegisterXSInfo<embarcador_enumeradores::ParametroRateioFormula>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ParametroRateioFormula");
    r.RegisterXSInfo<embarcador_enumeradores::RegimeTributario>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "RegimeTributario");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoCTeSefaz>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoCTeSefaz");
    r.RegisterXSInfo<dominio_enumeradores::StatusAverbacaoCTe>(Contrato("Dominio.Enumeradores"), "StatusAverbacaoCTe");
    r.RegisterXSInfo<dominio_enumeradores::StatusMDFe>(Contrato("Dominio.Enumeradores"), "StatusMDFe");
    r.RegisterXSInfo<dominio_enumeradores::TipoAmbiente>(Contrato("Dominio.Enumeradores"), "TipoAmbiente");
    r.RegisterXSInfo<dominio_enumeradores::TipoAverbacaoCTe>(Contrato("Dominio.Enumeradores"), "TipoAverbacaoCTe");
    // The capitals are part of the name: TipoCTE and FormaAverbacaoCTE end in a capital E, while
    // StatusAverbacaoCTe, TipoAverbacaoCTe and TipoDocumentoCTe do not. XML names are
    // case-sensitive, so these spellings must not be evened out.
    r.RegisterXSInfo<dominio_enumeradores::TipoCTE>(Contrato("Dominio.Enumeradores"), "TipoCTE");
    r.RegisterXSInfo<embarcador_enumeradores::TipoCarroceria>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoCarroceria");
    r.RegisterXSInfo<embarcador_enumeradores::TipoCobrancaMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoCobrancaMultimodal");
    r.RegisterXSInfo<embarcador_enumeradores::TipoComponenteFrete>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoComponenteFrete");
    r.RegisterXSInfo<embarcador_enumeradores::TipoContaBanco>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoContaBanco");
    r.RegisterXSInfo<dominio_enumeradores::TipoDocumentoAnulacao>(Contrato("Dominio.Enumeradores"),
                                                                  "TipoDocumentoAnulacao");
    r.RegisterXSInfo<dominio_enumeradores::TipoDocumentoCTe>(Contrato("Dominio.Enumeradores"), "TipoDocumentoCTe");
    r.RegisterXSInfo<embarcador_enumeradores::TipoEmbarcacao>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoEmbarcacao");
    r.RegisterXSInfo<embarcador_enumeradores::TipoEmissaoCTeDocumentos>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoEmissaoCTeDocumentos");
    r.RegisterXSInfo<embarcador_enumeradores::TipoFavorecidoCIOT>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoFavorecidoCIOT");
    r.RegisterXSInfo<dominio_enumeradores::TipoImpressao>(Contrato("Dominio.Enumeradores"), "TipoImpressao");
    r.RegisterXSInfo<embarcador_enumeradores::TipoModal>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                         "TipoModal");
    r.RegisterXSInfo<embarcador_enumeradores::TipoModeloVeicularCarga>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoModeloVeicularCarga");
    r.RegisterXSInfo<embarcador_enumeradores::TipoMotorista>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                             "TipoMotorista");
    r.RegisterXSInfo<embarcador_enumeradores::TipoOutroDocumento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoOutroDocumento");
    r.RegisterXSInfo<dominio_enumeradores::TipoPagamento>(Contrato("Dominio.Enumeradores"), "TipoPagamento");
    // Easily confused with TipoPagamento just above, but a separate enumeration in a separate
    // namespace. The same holds for TipoServico and TipoServicoMultimodal further down.
    r.RegisterXSInfo<embarcador_enumeradores::TipoPagamentoCIOT>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPagamentoCIOT");
    r.RegisterXSInfo<embarcador_enumeradores::TipoParentesco>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoParentesco");
    r.RegisterXSInfo<dominio_enumeradores::TipoPessoa>(Contrato("Dominio.Enumeradores"), "TipoPessoa");
    r.RegisterXSInfo<dominio_enumeradores::TipoPropostaFeeder>(Contrato("Dominio.Enumeradores"), "TipoPropostaFeeder");
    r.RegisterXSInfo<embarcador_enumeradores::TipoPropostaMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPropostaMultimodal");
    r.RegisterXSInfo<embarcador_enumeradores::TipoPropriedadeContainer>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPropriedadeContainer");
    r.RegisterXSInfo<embarcador_enumeradores::TipoPropriedadeVeiculo>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPropriedadeVeiculo");
    r.RegisterXSInfo<dominio_enumeradores::TipoProprietarioVeiculo>(Contrato("Dominio.Enumeradores"),
                                                                    "TipoProprietarioVeiculo");
    r.RegisterXSInfo<embarcador_enumeradores::TipoRodado>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                          "TipoRodado");
    r.RegisterXSInfo<dominio_enumeradores::TipoSeguro>(Contrato("Dominio.Enumeradores"), "TipoSeguro");
    r.RegisterXSInfo<dominio_enumeradores::TipoServico>(Contrato("Dominio.Enumeradores"), "TipoServico");
    r.RegisterXSInfo<embarcador_enumeradores::TipoServicoMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoServicoMultimodal");
    r.RegisterXSInfo<dominio_enumeradores::TipoTomador>(Contrato("Dominio.Enumeradores"), "TipoTomador");
    r.RegisterXSInfo<embarcador_enumeradores::TipoTrafego>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "TipoTrafego");
    r.RegisterXSInfo<embarcador_enumeradores::TipoVeiculo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "TipoVeiculo");
    r.RegisterXSInfo<embarcador_enumeradores::UnidadeDeMedidaCTeAereo>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "UnidadeDeMedidaCTeAereo");
    // First use of the external name: C++ calls the type UnidadeMedida2, XML calls it
    // UnidadeMedida. The class embarcador_cte::UnidadeMedida3 in the last block has that external
    // name too, but under Embarcador.CTe, so namespace and name together remain distinct.
    r.RegisterXSInfo<dominio_enumeradores::UnidadeMedida2>(Contrato("Dominio.Enumeradores"), "UnidadeMedida2",
                                                           "UnidadeMedida");
    // Array types start here. What follows "ArrayOf" in an array's external name is the name of
    // its item element: ArrayOfCampoCCe holds CampoCCe elements. The item element calls in the
    // later blocks all agree with this, which gives a quick check when adding one.
    r.RegisterXSInfo<webservice_cte::ArrayOfCampoCCe>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                      "ArrayOfCampoCCe");
    r.RegisterXSInfo<webservice_cte::ArrayOfCTeAverbacao>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                          "ArrayOfCTeAverbacao");
    // This array belongs to WebService.CTe and goes with CTeComplementar3. The CTeComplementar2 of
    // Embarcador.CTe shares the external item name but has no array of its own in this list.
    r.RegisterXSInfo<webservice_cte::ArrayOfCTeComplementar>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                             "ArrayOfCTeComplementar");
    r.RegisterXSInfo<webservice_cte::ArrayOfCTeFatura>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                       "ArrayOfCTeFatura");
    r.RegisterXSInfo<webservice_cte::ArrayOfTitulo>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "ArrayOfTitulo");
    r.RegisterXSInfo<webservice_cte::ArrayOfSituacaoCTe>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                         "ArrayOfSituacaoCTe");
    // The item name is already plural, so the array is ArrayOfFaturas and its elements are called
    // Faturas, not Fatura.
    r.RegisterXSInfo<webservice_cte::ArrayOfFaturas>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                     "ArrayOfFaturas");
    r.RegisterXSInfo<embarcador_cte::ArrayOfDadosAverbacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                            "ArrayOfDadosAverbacao");
    // No property registered for this port is given TokenCte items; the array stands by itself,
    // with the TokenCte classes registered in the next block.
    r.RegisterXSInfo<embarcador_cte::ArrayOfTokenCte>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                      "ArrayOfTokenCte");
    // Ordered by port and not by namespace: this is the last of the port's own arrays, and the
    // only one from WebService.Ocorrencia. The arrays shared with the loads port follow, starting
    // again at A.
    r.RegisterXSInfo<webservice_ocorrencia::ArrayOfPedido>(Contrato("Dominio.ObjetosDeValor.WebService.Ocorrencia"),
                                                           "ArrayOfPedido");
    r.RegisterXSInfo<embarcador_carga::ArrayOfAnexo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                     "ArrayOfAnexo");
    // Two arrays have the XML name ArrayOfCTe. This one, under Embarcador.CTe, keeps the plain C++
    // name.
    r.RegisterXSInfo<embarcador_cte::ArrayOfCTe>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ArrayOfCTe");
    // The other ArrayOfCTe, under WebService.CTe. Its C++ name has a 2, so the third argument is
    // needed to restore the XML name; without it the only name given would be ArrayOfCTe2.
    r.RegisterXSInfo<webservice_cte::ArrayOfCTe2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "ArrayOfCTe2",
                                                  "ArrayOfCTe");
    r.RegisterXSInfo<webservice_cte::ArrayOfCTeAnterior>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                         "ArrayOfCTeAnterior");
    r.RegisterXSInfo<webservice_cte::ArrayOfCTeAnteriorNota>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                             "ArrayOfCTeAnteriorNota");
    r.RegisterXSInfo<embarcador_frete::ArrayOfComponenteAdicional>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"),
                                                                   "ArrayOfComponenteAdicional");
    r.RegisterXSInfo<embarcador_configuracaocontabil::ArrayOfContaContabil>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"), "ArrayOfContaContabil");
    r.RegisterXSInfo<embarcador_carga::ArrayOfContainer>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                         "ArrayOfContainer");
    r.RegisterXSInfo<embarcador_pessoas::ArrayOfDadosBancarios>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                                "ArrayOfDadosBancarios");
    r.RegisterXSInfo<embarcador_carga::ArrayOfDivisaoCapacidadeModeloVeicular>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "ArrayOfDivisaoCapacidadeModeloVeicular");
    r.RegisterXSInfo<embarcador_cte::ArrayOfDocumentoAnterior>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                               "ArrayOfDocumentoAnterior");
    r.RegisterXSInfo<embarcador_cte::ArrayOfDocumentoAnteriorPapel>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                    "ArrayOfDocumentoAnteriorPapel");
    // Like ArrayOfFaturas, the item name is plural: one entry of this array is a DocumentosCTe
    // element.
    r.RegisterXSInfo<webservice_cte::ArrayOfDocumentosCTe>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                           "ArrayOfDocumentosCTe");
    r.RegisterXSInfo<embarcador_frota::ArrayOfEquipamento>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                           "ArrayOfEquipamento");
    r.RegisterXSInfo<embarcador_cte::ArrayOfModalAereoManuseio>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                "ArrayOfModalAereoManuseio");
    r.RegisterXSInfo<embarcador_cte::ArrayOfModalAquaviarioBalsa>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                  "ArrayOfModalAquaviarioBalsa");
    // Containers come in two parallel families, one for the waterway mode and one for the
    // multimodal mode, each with an array of containers and an array of container documents. The
    // names differ only in the middle, so check Aquaviario against Multimodal when copying a line.
    r.RegisterXSInfo<embarcador_cte::ArrayOfModalAquaviarioContainer>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                      "ArrayOfModalAquaviarioContainer");
    r.RegisterXSInfo<embarcador_cte::ArrayOfModalAquaviarioContainerDocumento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ArrayOfModalAquaviarioContainerDocumento");
    r.RegisterXSInfo<embarcador_cte::ArrayOfModalFerroviarioFerrovia>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                      "ArrayOfModalFerroviarioFerrovia");
    r.RegisterXSInfo<embarcador_cte::ArrayOfModalMultimodalContainer>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                      "ArrayOfModalMultimodalContainer");
    r.RegisterXSInfo<embarcador_cte::ArrayOfModalMultimodalContainerDocumento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ArrayOfModalMultimodalContainerDocumento");
    r.RegisterXSInfo<embarcador_carga::ArrayOfModeloVeicular>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                              "ArrayOfModeloVeicular");
    // The numbers do not match between arrays and classes: ArrayOfMotorista2 lies in
    // Embarcador.Carga, where the driver classes are Motorista6 and Motorista3.
    r.RegisterXSInfo<embarcador_carga::ArrayOfMotorista2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "ArrayOfMotorista2", "ArrayOfMotorista");
    // Same XML name as the line before, other namespace: these drivers belong to
    // Dominio.ObjetosDeValor, where the classes are Motorista5 and Motorista2. Swapping the two
    // namespaces would still compile.
    r.RegisterXSInfo<objetos_de_valor::ArrayOfMotorista3>(Contrato("Dominio.ObjetosDeValor"), "ArrayOfMotorista3",
                                                          "ArrayOfMotorista");
    r.RegisterXSInfo<embarcador_carga::ArrayOfMotoristaContato>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                                "ArrayOfMotoristaContato");
    r.RegisterXSInfo<embarcador_cte::ArrayOfNFe>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ArrayOfNFe");
    // Only the external name counts outside C++: ArrayOfNotaFiscal3 is ArrayOfNotaFiscal in XML,
    // and its entries are NotaFiscal elements, registered later as NotaFiscal6 and NotaFiscal3.
    r.RegisterXSInfo<embarcador_cte::ArrayOfNotaFiscal3>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                         "ArrayOfNotaFiscal3", "ArrayOfNotaFiscal");
    // The Observacao array of Embarcador.CTe; the one of Dominio.ObjetosDeValor.CTe opens the next
    // block. The pair is split by the block boundary, so an edit to one is easily missed in the
    // other.
    r.RegisterXSInfo<embarcador_cte::ArrayOfObservacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "ArrayOfObservacao");
}

// Finishes the arrays, then registers the port's own classes and the first of the shared ones. It
// depends on the block before it only through order: the arrays named there come before the
// classes whose properties use them.
void WSCTeTypeRegistration2()
{
    auto r = Registro();
    // Lives in the C++ namespace cte, not embarcador_cte. It needs the 2 and the external name
    // although no other ArrayOfObservacao exists in cte: C++ names are numbered across the
    // namespaces here.
    r.RegisterXSInfo<cte::ArrayOfObservacao2>(Contrato("Dominio.ObjetosDeValor.CTe"), "ArrayOfObservacao2",
                                              "ArrayOfObservacao");
    r.RegisterXSInfo<embarcador_cte::ArrayOfOutroDocumento>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                            "ArrayOfOutroDocumento");
    r.RegisterXSInfo<embarcador_cte::ArrayOfProdutoPerigoso>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                             "ArrayOfProdutoPerigoso");
    r.RegisterXSInfo<embarcador_cte::ArrayOfQuantidadeCarga>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                             "ArrayOfQuantidadeCarga");
    r.RegisterXSInfo<embarcador_carga::ArrayOfSchedule>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "ArrayOfSchedule");
    r.RegisterXSInfo<embarcador_cte::ArrayOfSeguro>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ArrayOfSeguro");
    r.RegisterXSInfo<embarcador_carga::ArrayOfTipoOperacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                            "ArrayOfTipoOperacao");
    // Serves the Reboques property of Veiculo4 and the Veiculos of ModalRodoviario2, both of which
    // take items called Veiculo.
    r.RegisterXSInfo<embarcador_frota::ArrayOfVeiculo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                        "ArrayOfVeiculo2", "ArrayOfVeiculo");
    // The small letter is deliberate in the name: it follows the XML Schema type int, as
    // ArrayOfstring follows string. The namespace is passed whole and does not go through
    // Contrato, because it is not one of the port's dotted contract names.
    r.RegisterXSInfo<arrays::ArrayOfint>(std::string(ArraysNamespace), "ArrayOfint");
    r.RegisterXSInfo<arrays::ArrayOfstring>(std::string(ArraysNamespace), "ArrayOfstring");
    // Neither an enumeration nor an array, yet registered with RegisterXSInfo like them, under the
    // message namespace. It closes the part of the block that does not deal with classes.
    r.RegisterXSInfo<message::StreamBody>(std::string(MessageNamespace), "StreamBody");
    // Start of the classes. The numbered class is the complex type and takes the external name
    // CCe, since its C++ name is not the XML one. It is also the class whose StaticClass lists the
    // properties.
    r.RegisterXSClass<webservice_cte::CCe2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CCe2", "CCe");
    // The first string is the property of CCe2, the second the element that wraps each entry of
    // its array. Both are plain text, so renaming the property in StaticClass has to be repeated
    // here by hand.
    r.RegisterExternalPropName<webservice_cte::CCe2>("CampoCCe", ItemArray("CampoCCe"));
    // Element class for the same XML name. XML Schema keeps types and elements in separate symbol
    // spaces, so both can be called CCe in one namespace. The C++ name already equals the XML
    // name, so no third argument is given.
    r.RegisterXSClass<webservice_cte::CCe>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CCe");
    r.RegisterXSClass<webservice_cte::CamposCCe2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CamposCCe2",
                                                  "CamposCCe");
    // Repeats what was said for CCe2, but for another class: the template argument is part of the
    // key, so the call above does not cover CamposCCe2.
    r.RegisterExternalPropName<webservice_cte::CamposCCe2>("CampoCCe", ItemArray("CampoCCe"));
    r.RegisterXSClass<webservice_cte::CamposCCe>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CamposCCe");
    r.RegisterXSClass<webservice_cte::CampoCCe2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CampoCCe2",
                                                 "CampoCCe");
    r.RegisterXSClass<webservice_cte::CampoCCe>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CampoCCe");
    // No item element call follows, because CTeAverbacao2 has no array property. The absence of
    // such a line is information too: adding an array to a class means adding one.
    r.RegisterXSClass<webservice_cte::CTeAverbacao2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CTeAverbacao2",
                                                     "CTeAverbacao");
    r.RegisterXSClass<webservice_cte::CTeAverbacao>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CTeAverbacao");
    // XML name CTeComplementar under WebService.CTe. The same external name appears again later in
    // this block for embarcador_cte::CTeComplementar2, so a search by XML name finds two pairs and
    // the namespace decides.
    r.RegisterXSClass<webservice_cte::CTeComplementar3>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                        "CTeComplementar3", "CTeComplementar");
    r.RegisterXSClass<webservice_cte::CTeComplementar>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                       "CTeComplementar");
    r.RegisterXSClass<webservice_cte::FaturasCTe2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "FaturasCTe2",
                                                   "FaturasCTe");
    // Property and item share the plural name, so the XML nests Faturas elements inside a Faturas
    // element. Turning the second string into a singular would no longer match ArrayOfFaturas.
    r.RegisterExternalPropName<webservice_cte::FaturasCTe2>("Faturas", ItemArray("Faturas"));
    r.RegisterXSClass<webservice_cte::FaturasCTe>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "FaturasCTe");
    r.RegisterXSClass<webservice_cte::DadosDoMercante2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                        "DadosDoMercante2", "DadosDoMercante");
    r.RegisterXSClass<webservice_cte::DadosDoMercante>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                       "DadosDoMercante");
    // A request contract among the replies. It is registered in the same way, as the pair of
    // classes says nothing about the direction in which the data travels.
    r.RegisterXSClass<webservice_cte::RequestAnulacaoGerencial2>(
        Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "RequestAnulacaoGerencial2", "RequestAnulacaoGerencial");
    r.RegisterXSClass<webservice_cte::RequestAnulacaoGerencial>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                                "RequestAnulacaoGerencial");
    // The only pair from Embarcador.Escrituracao. The third argument drops the final 2 and nothing
    // else, which is worth comparing letter by letter in names this long.
    r.RegisterXSClass<embarcador_escrituracao::RetornoIntegracaoPagamento2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Escrituracao"), "RetornoIntegracaoPagamento2",
        "RetornoIntegracaoPagamento");
    r.RegisterXSClass<embarcador_escrituracao::RetornoIntegracaoPagamento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Escrituracao"), "RetornoIntegracaoPagamento");
    // Registers the entry type of the Faturas array set up above for FaturasCTe2. Here Faturas is
    // the name of a class, there it was the name of a property and of an item element.
    r.RegisterXSClass<webservice_cte::Faturas2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "Faturas2",
                                                "Faturas");
    r.RegisterXSClass<webservice_cte::Faturas>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "Faturas");
    // Close in name to FaturasCTe2 but a different contract: this is the flat form, without an
    // array and hence without an item element line.
    r.RegisterXSClass<webservice_cte::CTeFatura2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CTeFatura2",
                                                  "CTeFatura");
    r.RegisterXSClass<webservice_cte::CTeFatura>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CTeFatura");
    r.RegisterXSClass<webservice_cte::Titulo2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "Titulo2", "Titulo");
    r.RegisterXSClass<webservice_cte::Titulo>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "Titulo");
    r.RegisterXSClass<webservice_cte::SituacaoCTe2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "SituacaoCTe2",
                                                    "SituacaoCTe");
    r.RegisterXSClass<webservice_cte::SituacaoCTe>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "SituacaoCTe");
    r.RegisterXSClass<webservice_cte::DadosCTes2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "DadosCTes2",
                                                  "DadosCTes");
    // Property and item names are unrelated here, even in their capitals: ListaCte is the list,
    // CTe the entry. Guessing the item from the property would give a wrong element.
    r.RegisterExternalPropName<webservice_cte::DadosCTes2>("ListaCte", ItemArray("CTe"));
    r.RegisterXSClass<webservice_cte::DadosCTes>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "DadosCTes");
    r.RegisterXSClass<webservice_ocorrencia::Ocorrencia2>(Contrato("Dominio.ObjetosDeValor.WebService.Ocorrencia"),
                                                          "Ocorrencia2", "Ocorrencia");
    // The contract namespace is not repeated in this call. The item element is tied to Ocorrencia2
    // through the template argument, and that class got its namespace on the line before.
    r.RegisterExternalPropName<webservice_ocorrencia::Ocorrencia2>("Pedidos", ItemArray("Pedido"));
    r.RegisterXSClass<webservice_ocorrencia::Ocorrencia>(Contrato("Dominio.ObjetosDeValor.WebService.Ocorrencia"),
                                                         "Ocorrencia");
    // Pedido2 is the entry type for the Pedidos of Ocorrencia2. It comes after the class that uses
    // it, so within this block a class may be referred to by element name before its own
    // registration.
    r.RegisterXSClass<webservice_ocorrencia::Pedido2>(Contrato("Dominio.ObjetosDeValor.WebService.Ocorrencia"),
                                                      "Pedido2", "Pedido");
    r.RegisterXSClass<webservice_ocorrencia::Pedido>(Contrato("Dominio.ObjetosDeValor.WebService.Ocorrencia"),
                                                     "Pedido");
    // From here to TokenCte the port's own classes belong to Embarcador.CTe instead of
    // WebService.CTe, so the namespace argument changes along with the C++ namespace.
    r.RegisterXSClass<embarcador_cte::ApoliceSeguro2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                      "ApoliceSeguro2", "ApoliceSeguro");
    r.RegisterXSClass<embarcador_cte::ApoliceSeguro>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                     "ApoliceSeguro");
    r.RegisterXSClass<embarcador_cte::Seguradora2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "Seguradora2",
                                                   "Seguradora");
    r.RegisterXSClass<embarcador_cte::Seguradora>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "Seguradora");
    // Carries a CTe property but needs no item line for it: the CT-e is a single nested object and
    // not a list. The list is one level up, in the reply that returns several DadosAverbacao
    // elements.
    r.RegisterXSClass<embarcador_cte::DadosAverbacao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "DadosAverbacao2", "DadosAverbacao");
    r.RegisterXSClass<embarcador_cte::DadosAverbacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                      "DadosAverbacao");
    r.RegisterXSClass<embarcador_cte::TokenCte2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "TokenCte2",
                                                 "TokenCte");
    r.RegisterXSClass<embarcador_cte::TokenCte>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "TokenCte");
    // The letters after CTe are part of the XML name and have to be copied exactly, capitals
    // included. Only the last character, the 2, is the C++ suffix, and the third argument is the
    // same text without it.
    r.RegisterXSClass<diz_webservice::PaginacaoOfCTepIzbOyUQ2>(Contrato("DIZ.WebService"), "PaginacaoOfCTepIzbOyUQ2",
                                                               "PaginacaoOfCTepIzbOyUQ");
    // Every page class calls its array Itens, so the property name says nothing about the content.
    // The item name does: CTe here, CTeAverbacao, CTeComplementar, CTeFatura and Titulo in the
    // page classes that follow.
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfCTepIzbOyUQ2>("Itens", ItemArray("CTe"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfCTepIzbOyUQ>(Contrato("DIZ.WebService"), "PaginacaoOfCTepIzbOyUQ");
    r.RegisterXSClass<diz_webservice::PaginacaoOfCTeAverbacaopIzbOyUQ2>(
        Contrato("DIZ.WebService"), "PaginacaoOfCTeAverbacaopIzbOyUQ2", "PaginacaoOfCTeAverbacaopIzbOyUQ");
    // Copying the block for a new page type means changing four things: the class, its two names,
    // and this item name. Leaving the item of the previous page in place would compile just the
    // same.
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfCTeAverbacaopIzbOyUQ2>("Itens", ItemArray("CTeAverbacao"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfCTeAverbacaopIzbOyUQ>(Contrato("DIZ.WebService"),
                                                                       "PaginacaoOfCTeAverbacaopIzbOyUQ");
    r.RegisterXSClass<diz_webservice::PaginacaoOfCTeComplementarpIzbOyUQ2>(
        Contrato("DIZ.WebService"), "PaginacaoOfCTeComplementarpIzbOyUQ2", "PaginacaoOfCTeComplementarpIzbOyUQ");
    // The item is the CTeComplementar of WebService.CTe, the one whose array was registered in the
    // first block; the string itself does not show the namespace.
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfCTeComplementarpIzbOyUQ2>("Itens",
                                                                                    ItemArray("CTeComplementar"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfCTeComplementarpIzbOyUQ>(Contrato("DIZ.WebService"),
                                                                          "PaginacaoOfCTeComplementarpIzbOyUQ");
    r.RegisterXSClass<diz_webservice::PaginacaoOfCTeFaturapIzbOyUQ2>(
        Contrato("DIZ.WebService"), "PaginacaoOfCTeFaturapIzbOyUQ2", "PaginacaoOfCTeFaturapIzbOyUQ");
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfCTeFaturapIzbOyUQ2>("Itens", ItemArray("CTeFatura"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfCTeFaturapIzbOyUQ>(Contrato("DIZ.WebService"),
                                                                    "PaginacaoOfCTeFaturapIzbOyUQ");
    r.RegisterXSClass<diz_webservice::PaginacaoOfTitulopIzbOyUQ2>(
        Contrato("DIZ.WebService"), "PaginacaoOfTitulopIzbOyUQ2", "PaginacaoOfTitulopIzbOyUQ");
    // Last of this run of page classes. PaginacaoOfint2, the page of plain numbers, stands at the
    // very end of the registrations instead, with the shared types.
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfTitulopIzbOyUQ2>("Itens", ItemArray("Titulo"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfTitulopIzbOyUQ>(Contrato("DIZ.WebService"),
                                                                 "PaginacaoOfTitulopIzbOyUQ");
    // Replies that wrap a page. They get no item element line: the array lies one level down, in
    // the page class, where Itens has been set up. The nesting is reply, then page, then Itens,
    // then the CTe elements.
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2",
        "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU");
    // The external name is the name of the page with a prefix in front and more letters behind. As
    // with the pages, the final 2 is the only part that belongs to C++.
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2",
        "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2",
        "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2",
        "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2",
        "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU");
    // Reply with a single CT-e, without a page between. Comparing names, it is
    // RetornoOfPaginacaoOfCTe with the paging part and the trailing group of letters left out.
    r.RegisterXSClass<diz_webservice::RetornoOfCTepIzbOyUQ2>(Contrato("DIZ.WebService"), "RetornoOfCTepIzbOyUQ2",
                                                             "RetornoOfCTepIzbOyUQ");
    r.RegisterXSClass<diz_webservice::RetornoOfCTepIzbOyUQ>(Contrato("DIZ.WebService"), "RetornoOfCTepIzbOyUQ");
    // A second reply around a single CTe. The two would both be RetornoOfCTe without their
    // endings, so the ending is what keeps them apart and must not be trimmed for looks.
    r.RegisterXSClass<diz_webservice::RetornoOfCTe_S2VakUsz2>(Contrato("DIZ.WebService"), "RetornoOfCTe_S2VakUsz2",
                                                              "RetornoOfCTe_S2VakUsz");
    r.RegisterXSClass<diz_webservice::RetornoOfCTe_S2VakUsz>(Contrato("DIZ.WebService"), "RetornoOfCTe_S2VakUsz");
    // Wraps one DocumentosCTe object in spite of the plural, which is why no item element is
    // registered for it.
    r.RegisterXSClass<diz_webservice::RetornoOfDocumentosCTepIzbOyUQ2>(
        Contrato("DIZ.WebService"), "RetornoOfDocumentosCTepIzbOyUQ2", "RetornoOfDocumentosCTepIzbOyUQ");
    r.RegisterXSClass<diz_webservice::RetornoOfDocumentosCTepIzbOyUQ>(Contrato("DIZ.WebService"),
                                                                      "RetornoOfDocumentosCTepIzbOyUQ");
    // Returns the nested invoice form, FaturasCTe. The list inside it is covered by the item
    // registration on FaturasCTe2, so the reply needs none.
    r.RegisterXSClass<diz_webservice::RetornoOfFaturasCTepIzbOyUQ2>(
        Contrato("DIZ.WebService"), "RetornoOfFaturasCTepIzbOyUQ2", "RetornoOfFaturasCTepIzbOyUQ");
    r.RegisterXSClass<diz_webservice::RetornoOfFaturasCTepIzbOyUQ>(Contrato("DIZ.WebService"),
                                                                   "RetornoOfFaturasCTepIzbOyUQ");
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfSituacaoCTepIzbOyUQ2>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfSituacaoCTepIzbOyUQ2", "RetornoOfArrayOfSituacaoCTepIzbOyUQ");
    // Unlike the page replies, this one holds the array directly in its Objeto property, so the
    // item element is registered on the reply itself. Each entry is a SituacaoCTe element.
    r.RegisterExternalPropName<diz_webservice::RetornoOfArrayOfSituacaoCTepIzbOyUQ2>("Objeto",
                                                                                     ItemArray("SituacaoCTe"));
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfSituacaoCTepIzbOyUQ>(Contrato("DIZ.WebService"),
                                                                           "RetornoOfArrayOfSituacaoCTepIzbOyUQ");
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfDadosAverbacao_S2VakUsz2>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfDadosAverbacao_S2VakUsz2",
        "RetornoOfArrayOfDadosAverbacao_S2VakUsz");
    // Same layout as the status reply: Objeto is the array. The item is DadosAverbacao, whose
    // classes come from Embarcador.CTe, whereas SituacaoCTe comes from WebService.CTe.
    r.RegisterExternalPropName<diz_webservice::RetornoOfArrayOfDadosAverbacao_S2VakUsz2>("Objeto",
                                                                                         ItemArray("DadosAverbacao"));
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfDadosAverbacao_S2VakUsz>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfDadosAverbacao_S2VakUsz");
    // The classes shared with the loads port start here, again in alphabetical order, and run
    // through the next two blocks. A change to the way one of them is registered should be
    // compared with the loads port's own registration.
    r.RegisterXSClass<embarcador_carga::Anexo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Anexo2", "Anexo");
    r.RegisterXSClass<embarcador_carga::Anexo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Anexo");
    r.RegisterXSClass<embarcador_pessoas::Banco2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Banco2",
                                                  "Banco");
    r.RegisterXSClass<embarcador_pessoas::Banco>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Banco");
    // First of two CT-e classes with the external name CTe. This one is the Embarcador.CTe form
    // and has the longest run of array properties in the blocks, eleven in all.
    r.RegisterXSClass<embarcador_cte::CTe3>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "CTe3", "CTe");
    // The items are the containers of the waterway mode. ModalMultimodal2 has a property called
    // Containers too, with ModalMultimodalContainer items, so the property name alone does not
    // settle the element.
    r.RegisterExternalPropName<embarcador_cte::CTe3>("Containers", ItemArray("ModalAquaviarioContainer"));
    r.RegisterExternalPropName<embarcador_cte::CTe3>("DocumentosAnteriores", ItemArray("DocumentoAnterior"));
    // Paper documents have an array and an item element separate from the other earlier documents.
    // The two properties stand next to each other and differ only in their endings,
    // DocumentosAnteriores and DocumentosAnterioresDePapel.
    r.RegisterExternalPropName<embarcador_cte::CTe3>("DocumentosAnterioresDePapel",
                                                     ItemArray("DocumentoAnteriorPapel"));
    r.RegisterExternalPropName<embarcador_cte::CTe3>("NFEs", ItemArray("NFe"));
    // NotasFiscais gives NotaFiscal, an irregular Portuguese plural. Item names are therefore
    // written out for each property and cannot be made by cutting off an "s".
    r.RegisterExternalPropName<embarcador_cte::CTe3>("NotasFiscais", ItemArray("NotaFiscal"));
    // Two properties, this one and ObservacoesFisco, use the same item element. They stay separate
    // lists in the XML because the enclosing property elements differ, so each needs its own call.
    r.RegisterExternalPropName<embarcador_cte::CTe3>("ObservacoesContribuinte", ItemArray("Observacao"));
    r.RegisterExternalPropName<embarcador_cte::CTe3>("ObservacoesFisco", ItemArray("Observacao"));
    r.RegisterExternalPropName<embarcador_cte::CTe3>("OutrosDocumentos", ItemArray("OutroDocumento"));
    r.RegisterExternalPropName<embarcador_cte::CTe3>("ProdutosPerigosos", ItemArray("ProdutoPerigoso"));
    r.RegisterExternalPropName<embarcador_cte::CTe3>("QuantidadesCarga", ItemArray("QuantidadeCarga"));
    r.RegisterExternalPropName<embarcador_cte::CTe3>("Seguros", ItemArray("Seguro"));
    // Here the element class has a number as well, so it also takes the third argument. The rule
    // is not "complex type with, element without": the external name is given whenever the C++
    // name differs from the XML name. CTe3 and CTe2 both become CTe.
    r.RegisterXSClass<embarcador_cte::CTe2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "CTe2", "CTe");
    // The WebService.CTe form of the CT-e. With CTe3 and CTe2 above, and CTe below, four C++
    // classes share one XML name: two in each namespace, a complex type and an element class.
    r.RegisterXSClass<webservice_cte::CTe4>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CTe4", "CTe");
    // Containeres here, Containers in CTe3, and the items differ with them: this list holds the
    // Container of Embarcador.Carga.
    r.RegisterExternalPropName<webservice_cte::CTe4>("Containeres", ItemArray("Container"));
    r.RegisterExternalPropName<webservice_cte::CTe4>("ContasContabeis", ItemArray("ContaContabil"));
    // The item keeps its plural, DocumentosCTe, in line with ArrayOfDocumentosCTe. One such
    // element stands for one entry.
    r.RegisterExternalPropName<webservice_cte::CTe4>("Documentos", ItemArray("DocumentosCTe"));
    // One letter group away from the line before, but a different list: DocumentosAnterior holds
    // CTeAnterior elements. Both calls name a property of CTe4, so swapping the items would go
    // unnoticed by the compiler.
    r.RegisterExternalPropName<webservice_cte::CTe4>("DocumentosAnterior", ItemArray("CTeAnterior"));
    r.RegisterExternalPropName<webservice_cte::CTe4>("Motoristas", ItemArray("Motorista"));
    r.RegisterExternalPropName<webservice_cte::CTe4>("ObservacoesContribuinte", ItemArray("Observacao"));
    // The entries are plain numbers and not objects, so the item is the schema type name int in
    // small letters. It goes with ArrayOfint, and there is no class to register for it.
    r.RegisterExternalPropName<webservice_cte::CTe4>("ProtocolosDePedidos", ItemArray("int"));
    r.RegisterXSClass<webservice_cte::CTe>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CTe");
    r.RegisterXSClass<webservice_cte::CTeAnterior2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CTeAnterior2",
                                                    "CTeAnterior");
    // Nested lists are handled level by level: DocumentosAnterior of CTe4 yields CTeAnterior
    // elements, and their Notas yield CTeAnteriorNota elements. Each level is registered on the
    // class that owns the property.
    r.RegisterExternalPropName<webservice_cte::CTeAnterior2>("Notas", ItemArray("CTeAnteriorNota"));
    r.RegisterXSClass<webservice_cte::CTeAnterior>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CTeAnterior");
    r.RegisterXSClass<webservice_cte::CTeAnteriorNota2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                        "CTeAnteriorNota2", "CTeAnteriorNota");
    r.RegisterXSClass<webservice_cte::CTeAnteriorNota>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                       "CTeAnteriorNota");
    r.RegisterXSClass<embarcador_cte::CTeAnulacao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "CTeAnulacao2",
                                                    "CTeAnulacao");
    r.RegisterXSClass<embarcador_cte::CTeAnulacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "CTeAnulacao");
    // The Embarcador.CTe version of CTeComplementar. In C++ the complex types are numbered 2 here
    // and 3 in webservice_cte, while the element classes have the same short name and differ by
    // C++ namespace only.
    r.RegisterXSClass<embarcador_cte::CTeComplementar2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "CTeComplementar2", "CTeComplementar");
    r.RegisterXSClass<embarcador_cte::CTeComplementar>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "CTeComplementar");
    // The block ends between the two halves of a pair: the element class CTeSubstituicao opens the
    // next one. Running the blocks out of order would put the element class ahead of its complex
    // type.
    r.RegisterXSClass<embarcador_cte::CTeSubstituicao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "CTeSubstituicao2", "CTeSubstituicao");
}

// Continues the shared classes in alphabetical order, from the second half of CTeSubstituicao to
// the first half of OutroDocumento. Both ends cut through a pair, so this block relies on the one
// before it and on the one after it.
void WSCTeTypeRegistration3()
{
    auto r = Registro();
    // Completes the pair opened by the last line of the previous block, which is why an element
    // class stands first here.
    r.RegisterXSClass<embarcador_cte::CTeSubstituicao>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "CTeSubstituicao");
    // CentroResultado exists in two contract namespaces, Embarcador.Financeiro and
    // Embarcador.ConfiguracaoContabil. This pair is the financial one, numbered 3 and unnumbered.
    r.RegisterXSClass<embarcador_financeiro::CentroResultado3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Financeiro"),
                                                               "CentroResultado3", "CentroResultado");
    r.RegisterXSClass<embarcador_financeiro::CentroResultado>(Contrato("Dominio.ObjetosDeValor.Embarcador.Financeiro"),
                                                              "CentroResultado");
    r.RegisterXSClass<embarcador_configuracaocontabil::CentroResultado4>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"), "CentroResultado4", "CentroResultado");
    // Element class with a number of its own, so the external name is given again.
    // CentroResultado4 and CentroResultado2 are a pair; the numbers in a pair need not be
    // neighbours.
    r.RegisterXSClass<embarcador_configuracaocontabil::CentroResultado2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"), "CentroResultado2", "CentroResultado");
    r.RegisterXSClass<embarcador_pessoas::Certificado2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                        "Certificado2", "Certificado");
    r.RegisterXSClass<embarcador_pessoas::Certificado>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                       "Certificado");
    r.RegisterXSClass<embarcador_frete::Componente2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"), "Componente2",
                                                     "Componente");
    r.RegisterXSClass<embarcador_frete::Componente>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"), "Componente");
    r.RegisterXSClass<embarcador_frete::ComponenteAdicional2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"),
                                                              "ComponenteAdicional2", "ComponenteAdicional");
    r.RegisterXSClass<embarcador_frete::ComponenteAdicional>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"),
                                                             "ComponenteAdicional");
    r.RegisterXSClass<embarcador_configuracaocontabil::ContaContabil2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"), "ContaContabil2", "ContaContabil");
    r.RegisterXSClass<embarcador_configuracaocontabil::ContaContabil>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"), "ContaContabil");
    // The general Container of Embarcador.Carga, used as item by the Containeres of CTe4. The
    // containers of the waterway and multimodal modes are separate classes of Embarcador.CTe
    // further down.
    r.RegisterXSClass<embarcador_carga::Container2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Container2",
                                                    "Container");
    r.RegisterXSClass<embarcador_carga::Container>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Container");
    // The name ends in a plural but one object is one entry: the ListaDadosBancarios of Motorista6
    // takes items called DadosBancarios.
    r.RegisterXSClass<embarcador_pessoas::DadosBancarios2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                           "DadosBancarios2", "DadosBancarios");
    r.RegisterXSClass<embarcador_pessoas::DadosBancarios>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                          "DadosBancarios");
    // Entry type for the DivisaoCapacidade list of ModeloVeicular2, which is registered much later
    // in this block. Alphabetical order decides the position, not which class uses which.
    r.RegisterXSClass<embarcador_carga::DivisaoCapacidadeModeloVeicular2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "DivisaoCapacidadeModeloVeicular2",
        "DivisaoCapacidadeModeloVeicular");
    r.RegisterXSClass<embarcador_carga::DivisaoCapacidadeModeloVeicular>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "DivisaoCapacidadeModeloVeicular");
    r.RegisterXSClass<embarcador_cte::DocumentoAnterior2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                          "DocumentoAnterior2", "DocumentoAnterior");
    r.RegisterXSClass<embarcador_cte::DocumentoAnterior>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                         "DocumentoAnterior");
    r.RegisterXSClass<embarcador_cte::DocumentoAnteriorPapel2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                               "DocumentoAnteriorPapel2", "DocumentoAnteriorPapel");
    r.RegisterXSClass<embarcador_cte::DocumentoAnteriorPapel>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                              "DocumentoAnteriorPapel");
    // Entry type for the Documentos list that was set up on CTe4 in the previous block. The reply
    // RetornoOfDocumentosCTe shares the name as well, so a rename touches an array, an item, a
    // pair of classes and a reply.
    r.RegisterXSClass<webservice_cte::DocumentosCTe2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                      "DocumentosCTe2", "DocumentosCTe");
    r.RegisterXSClass<webservice_cte::DocumentosCTe>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                     "DocumentosCTe");
    r.RegisterXSClass<embarcador_cte::Duplicata2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "Duplicata2",
                                                  "Duplicata");
    r.RegisterXSClass<embarcador_cte::Duplicata>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "Duplicata");
    // Numbered 3 although its element class has no number at all. The number is no version and
    // does not count the classes with this name; it only has to make the C++ name unique.
    r.RegisterXSClass<embarcador_pessoas::Empresa3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Empresa3",
                                                    "Empresa");
    r.RegisterXSClass<embarcador_pessoas::Empresa>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Empresa");
    r.RegisterXSClass<embarcador_localidade::Endereco2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                        "Endereco2", "Endereco");
    r.RegisterXSClass<embarcador_localidade::Endereco>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                       "Endereco");
    r.RegisterXSClass<embarcador_localidade::EnderecoDadosComplementares2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "EnderecoDadosComplementares2",
        "EnderecoDadosComplementares");
    r.RegisterXSClass<embarcador_localidade::EnderecoDadosComplementares>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "EnderecoDadosComplementares");
    r.RegisterXSClass<embarcador_frota::Equipamento2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                      "Equipamento2", "Equipamento");
    r.RegisterXSClass<embarcador_frota::Equipamento>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                     "Equipamento");
    r.RegisterXSClass<embarcador_frete::FreteValor2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"), "FreteValor2",
                                                     "FreteValor");
    // One freight value can carry several extra components. The list belongs to FreteValor2; the
    // entries are the ComponenteAdicional pair registered above, not the Componente pair beside
    // it.
    r.RegisterExternalPropName<embarcador_frete::FreteValor2>("ComponentesAdicionais",
                                                              ItemArray("ComponenteAdicional"));
    r.RegisterXSClass<embarcador_frete::FreteValor>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"), "FreteValor");
    r.RegisterXSClass<embarcador_pessoas::GrupoPessoa2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                        "GrupoPessoa2", "GrupoPessoa");
    // A group of people carries two lists, vehicle models and kinds of operation. Both sets of
    // item classes come from Embarcador.Carga, another namespace than that of the group.
    r.RegisterExternalPropName<embarcador_pessoas::GrupoPessoa2>("ModelosVeiculares", ItemArray("ModeloVeicular"));
    // The first string has to match the property as the class spells it, TiposOperacaoes, and the
    // second follows ArrayOfTipoOperacao. The two are looked at separately, so one is no guide to
    // the spelling of the other.
    r.RegisterExternalPropName<embarcador_pessoas::GrupoPessoa2>("TiposOperacaoes", ItemArray("TipoOperacao"));
    r.RegisterXSClass<embarcador_pessoas::GrupoPessoa>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                       "GrupoPessoa");
    // Class and contract namespace end in the same word here, ICMS in the namespace
    // Embarcador.ICMS; ISS below does likewise. The first argument is still the namespace and the
    // second the class.
    r.RegisterXSClass<embarcador_icms::ICMS2>(Contrato("Dominio.ObjetosDeValor.Embarcador.ICMS"), "ICMS2", "ICMS");
    r.RegisterXSClass<embarcador_icms::ICMS>(Contrato("Dominio.ObjetosDeValor.Embarcador.ICMS"), "ICMS");
    r.RegisterXSClass<embarcador_iss::ISS2>(Contrato("Dominio.ObjetosDeValor.Embarcador.ISS"), "ISS2", "ISS");
    r.RegisterXSClass<embarcador_iss::ISS>(Contrato("Dominio.ObjetosDeValor.Embarcador.ISS"), "ISS");
    r.RegisterXSClass<embarcador_cte::InformacaoCarga2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "InformacaoCarga2", "InformacaoCarga");
    r.RegisterXSClass<embarcador_cte::InformacaoCarga>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "InformacaoCarga");
    r.RegisterXSClass<embarcador_cte::InformacaoModal2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "InformacaoModal2", "InformacaoModal");
    r.RegisterXSClass<embarcador_cte::InformacaoModal>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "InformacaoModal");
    // Registered directly under Dominio.ObjetosDeValor, without an Embarcador part, though it
    // stands between Embarcador classes. Motorista5 and Motorista2 are in that namespace too.
    r.RegisterXSClass<objetos_de_valor::Localidade2>(Contrato("Dominio.ObjetosDeValor"), "Localidade2", "Localidade");
    r.RegisterXSClass<objetos_de_valor::Localidade>(Contrato("Dominio.ObjetosDeValor"), "Localidade");
    r.RegisterXSClass<embarcador_frota::Marca2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Marca2", "Marca");
    r.RegisterXSClass<embarcador_frota::Marca>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Marca");
    // The only class here placed directly under Dominio.ObjetosDeValor.WebService, with no CTe,
    // Carga or Ocorrencia part after it.
    r.RegisterXSClass<webservice::MesoRegiao2>(Contrato("Dominio.ObjetosDeValor.WebService"), "MesoRegiao2",
                                               "MesoRegiao");
    r.RegisterXSClass<webservice::MesoRegiao>(Contrato("Dominio.ObjetosDeValor.WebService"), "MesoRegiao");
    r.RegisterXSClass<embarcador_cte::ModalAereo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalAereo2",
                                                   "ModalAereo");
    // The mode classes start here, one pair per kind of transport. The list of each mode takes an
    // item whose name starts with that of the mode: ModalAereo gives ModalAereoManuseio.
    r.RegisterExternalPropName<embarcador_cte::ModalAereo2>("Manuseios", ItemArray("ModalAereoManuseio"));
    r.RegisterXSClass<embarcador_cte::ModalAereo>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalAereo");
    r.RegisterXSClass<embarcador_cte::ModalAereoManuseio2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                           "ModalAereoManuseio2", "ModalAereoManuseio");
    r.RegisterXSClass<embarcador_cte::ModalAereoManuseio>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                          "ModalAereoManuseio");
    r.RegisterXSClass<embarcador_cte::ModalAquaviario2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "ModalAquaviario2", "ModalAquaviario");
    // The barges hang on the waterway mode itself, but its containers do not: no Containers
    // property is registered on ModalAquaviario2. Those containers are listed by CTe3.
    r.RegisterExternalPropName<embarcador_cte::ModalAquaviario2>("Balsas", ItemArray("ModalAquaviarioBalsa"));
    r.RegisterXSClass<embarcador_cte::ModalAquaviario>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "ModalAquaviario");
    r.RegisterXSClass<embarcador_cte::ModalAquaviarioBalsa2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                             "ModalAquaviarioBalsa2", "ModalAquaviarioBalsa");
    r.RegisterXSClass<embarcador_cte::ModalAquaviarioBalsa>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                            "ModalAquaviarioBalsa");
    r.RegisterXSClass<embarcador_cte::ModalAquaviarioContainer2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalAquaviarioContainer2", "ModalAquaviarioContainer");
    // Second level under the containers of CTe3: each ModalAquaviarioContainer has its own
    // Documentos. The property has the same name as in CTe4 and ModalMultimodalContainer2, with a
    // different item each time.
    r.RegisterExternalPropName<embarcador_cte::ModalAquaviarioContainer2>(
        "Documentos", ItemArray("ModalAquaviarioContainerDocumento"));
    r.RegisterXSClass<embarcador_cte::ModalAquaviarioContainer>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                "ModalAquaviarioContainer");
    r.RegisterXSClass<embarcador_cte::ModalAquaviarioContainerDocumento2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalAquaviarioContainerDocumento2",
        "ModalAquaviarioContainerDocumento");
    r.RegisterXSClass<embarcador_cte::ModalAquaviarioContainerDocumento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalAquaviarioContainerDocumento");
    // The pipeline mode is the one mode class without an array property, so its pair stands
    // without an item element call between the two lines.
    r.RegisterXSClass<embarcador_cte::ModalDutoviario2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "ModalDutoviario2", "ModalDutoviario");
    r.RegisterXSClass<embarcador_cte::ModalDutoviario>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "ModalDutoviario");
    r.RegisterXSClass<embarcador_cte::ModalFerroviario2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                         "ModalFerroviario2", "ModalFerroviario");
    r.RegisterExternalPropName<embarcador_cte::ModalFerroviario2>("Ferrovias", ItemArray("ModalFerroviarioFerrovia"));
    r.RegisterXSClass<embarcador_cte::ModalFerroviario>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "ModalFerroviario");
    r.RegisterXSClass<embarcador_cte::ModalFerroviarioFerrovia2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalFerroviarioFerrovia2", "ModalFerroviarioFerrovia");
    r.RegisterXSClass<embarcador_cte::ModalFerroviarioFerrovia>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                "ModalFerroviarioFerrovia");
    r.RegisterXSClass<embarcador_cte::ModalMultimodal2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "ModalMultimodal2", "ModalMultimodal");
    // Here the containers do belong to the mode class, unlike those of the waterway mode. The path
    // is ModalMultimodal, Containers, ModalMultimodalContainer, Documentos,
    // ModalMultimodalContainerDocumento.
    r.RegisterExternalPropName<embarcador_cte::ModalMultimodal2>("Containers", ItemArray("ModalMultimodalContainer"));
    r.RegisterXSClass<embarcador_cte::ModalMultimodal>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "ModalMultimodal");
    r.RegisterXSClass<embarcador_cte::ModalMultimodalContainer2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalMultimodalContainer2", "ModalMultimodalContainer");
    // Same property name as on the waterway container, but a separate item element and separate
    // document classes; the two families share nothing in the registrations.
    r.RegisterExternalPropName<embarcador_cte::ModalMultimodalContainer2>(
        "Documentos", ItemArray("ModalMultimodalContainerDocumento"));
    r.RegisterXSClass<embarcador_cte::ModalMultimodalContainer>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                "ModalMultimodalContainer");
    r.RegisterXSClass<embarcador_cte::ModalMultimodalContainerDocumento2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalMultimodalContainerDocumento2",
        "ModalMultimodalContainerDocumento");
    r.RegisterXSClass<embarcador_cte::ModalMultimodalContainerDocumento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalMultimodalContainerDocumento");
    r.RegisterXSClass<embarcador_cte::ModalRodoviario2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "ModalRodoviario2", "ModalRodoviario");
    // Drivers and vehicles are both lists for the road mode. Motorista is an item name that fits
    // two arrays, ArrayOfMotorista2 and ArrayOfMotorista3, so the type of the property in the
    // class tells which drivers are meant.
    r.RegisterExternalPropName<embarcador_cte::ModalRodoviario2>("Motoristas", ItemArray("Motorista"));
    r.RegisterExternalPropName<embarcador_cte::ModalRodoviario2>("Veiculos", ItemArray("Veiculo"));
    r.RegisterXSClass<embarcador_cte::ModalRodoviario>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "ModalRodoviario");
    r.RegisterXSClass<embarcador_frota::Modelo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Modelo2",
                                                 "Modelo");
    r.RegisterXSClass<embarcador_frota::Modelo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Modelo");
    r.RegisterXSClass<embarcador_carga::ModeloVeicular2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                         "ModeloVeicular2", "ModeloVeicular");
    // The item name is longer than the property name and repeats the owner: DivisaoCapacidade
    // holds DivisaoCapacidadeModeloVeicular elements, as the array type from the first block
    // requires.
    r.RegisterExternalPropName<embarcador_carga::ModeloVeicular2>("DivisaoCapacidade",
                                                                  ItemArray("DivisaoCapacidadeModeloVeicular"));
    r.RegisterXSClass<embarcador_carga::ModeloVeicular>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "ModeloVeicular");
    // Motorista5 and Motorista2 are the driver pair of Dominio.ObjetosDeValor. They have no array
    // property, in contrast to the pair from Embarcador.Carga that follows.
    r.RegisterXSClass<objetos_de_valor::Motorista5>(Contrato("Dominio.ObjetosDeValor"), "Motorista5", "Motorista");
    r.RegisterXSClass<objetos_de_valor::Motorista2>(Contrato("Dominio.ObjetosDeValor"), "Motorista2", "Motorista");
    // Motorista6 and Motorista3 are the richer driver pair, with contacts and bank details. Four
    // C++ classes become Motorista in XML, so the number must be checked against the namespace
    // before a line is copied.
    r.RegisterXSClass<embarcador_carga::Motorista6>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Motorista6",
                                                    "Motorista");
    r.RegisterExternalPropName<embarcador_carga::Motorista6>("ListaContatos", ItemArray("MotoristaContato"));
    // DadosBancarios comes from Embarcador.Pessoas while the driver is in Embarcador.Carga. An
    // item element call names no namespace, so the difference is not visible here.
    r.RegisterExternalPropName<embarcador_carga::Motorista6>("ListaDadosBancarios", ItemArray("DadosBancarios"));
    r.RegisterXSClass<embarcador_carga::Motorista3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Motorista3",
                                                    "Motorista");
    r.RegisterXSClass<embarcador_carga::MotoristaContato2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                           "MotoristaContato2", "MotoristaContato");
    r.RegisterXSClass<embarcador_carga::MotoristaContato>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "MotoristaContato");
    r.RegisterXSClass<embarcador_cte::NFe2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "NFe2", "NFe");
    r.RegisterXSClass<embarcador_cte::NFe>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "NFe");
    r.RegisterXSClass<embarcador_carga::Navio2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Navio2", "Navio");
    r.RegisterXSClass<embarcador_carga::Navio>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Navio");
    // Both classes of this pair are numbered, 6 and 3, and both need the external name NotaFiscal.
    // They are the entries behind ArrayOfNotaFiscal3 and the NotasFiscais of CTe3.
    r.RegisterXSClass<embarcador_cte::NotaFiscal6>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "NotaFiscal6",
                                                   "NotaFiscal");
    r.RegisterXSClass<embarcador_cte::NotaFiscal3>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "NotaFiscal3",
                                                   "NotaFiscal");
    // The pair of Embarcador.CTe, 3 and 2. Its array is the unnumbered ArrayOfObservacao, so here
    // the classes have numbers and the array has none.
    r.RegisterXSClass<embarcador_cte::Observacao3>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "Observacao3",
                                                   "Observacao");
    r.RegisterXSClass<embarcador_cte::Observacao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "Observacao2",
                                                   "Observacao");
    // The pair of Dominio.ObjetosDeValor.CTe, 4 and unnumbered, with ArrayOfObservacao2 as its
    // array. The numbering is thus the reverse of the pair above, and only the namespaces match
    // reliably.
    r.RegisterXSClass<cte::Observacao4>(Contrato("Dominio.ObjetosDeValor.CTe"), "Observacao4", "Observacao");
    r.RegisterXSClass<cte::Observacao>(Contrato("Dominio.ObjetosDeValor.CTe"), "Observacao");
    // Again a pair cut by the end of a block: OutroDocumento follows as the first line of
    // WSCTeTypeRegistration4.
    r.RegisterXSClass<embarcador_cte::OutroDocumento2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "OutroDocumento2", "OutroDocumento");
}

// Ends the registrations: the shared classes from OutroDocumento to Viagem, then the replies and
// the page that hold plain values. Being last, it may assume that the arrays and the classes of
// the other blocks are already on record.
void WSCTeTypeRegistration4()
{
    auto r = Registro();
    r.RegisterXSClass<embarcador_cte::OutroDocumento>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                      "OutroDocumento");
    r.RegisterXSClass<embarcador_localidade::Pais2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "Pais2",
                                                    "Pais");
    r.RegisterXSClass<embarcador_localidade::Pais>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "Pais");
    r.RegisterXSClass<embarcador_pessoas::Pessoa2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Pessoa2",
                                                   "Pessoa");
    r.RegisterXSClass<embarcador_pessoas::Pessoa>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Pessoa");
    r.RegisterXSClass<embarcador_carga::Porto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Porto2", "Porto");
    r.RegisterXSClass<embarcador_carga::Porto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Porto");
    r.RegisterXSClass<embarcador_cte::ProdutoPerigoso2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "ProdutoPerigoso2", "ProdutoPerigoso");
    r.RegisterXSClass<embarcador_cte::ProdutoPerigoso>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "ProdutoPerigoso");
    r.RegisterXSClass<embarcador_frota::Proprietario2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                       "Proprietario2", "Proprietario");
    r.RegisterXSClass<embarcador_frota::Proprietario>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                      "Proprietario");
    // The one pair from WebService.Carga. Both classes are numbered, 4 and 2, so both state the
    // external name Protocolos.
    r.RegisterXSClass<webservice_carga::Protocolos4>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Protocolos4",
                                                     "Protocolos");
    r.RegisterXSClass<webservice_carga::Protocolos2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Protocolos2",
                                                     "Protocolos");
    r.RegisterXSClass<embarcador_cte::QuantidadeCarga2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "QuantidadeCarga2", "QuantidadeCarga");
    r.RegisterXSClass<embarcador_cte::QuantidadeCarga>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "QuantidadeCarga");
    r.RegisterXSClass<embarcador_localidade::Regiao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                      "Regiao2", "Regiao");
    r.RegisterXSClass<embarcador_localidade::Regiao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                     "Regiao");
    r.RegisterXSClass<embarcador_carga::Schedule2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Schedule2",
                                                   "Schedule");
    r.RegisterXSClass<embarcador_carga::Schedule>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Schedule");
    r.RegisterXSClass<embarcador_frota::SegmentoVeiculo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                          "SegmentoVeiculo2", "SegmentoVeiculo");
    r.RegisterXSClass<embarcador_frota::SegmentoVeiculo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                         "SegmentoVeiculo");
    r.RegisterXSClass<embarcador_cte::Seguro2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "Seguro2", "Seguro");
    r.RegisterXSClass<embarcador_cte::Seguro>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "Seguro");
    r.RegisterXSClass<embarcador_frota::TecnologiaRastreador2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                               "TecnologiaRastreador2", "TecnologiaRastreador");
    r.RegisterXSClass<embarcador_frota::TecnologiaRastreador>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                              "TecnologiaRastreador");
    r.RegisterXSClass<embarcador_carga::TerminalPorto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "TerminalPorto2", "TerminalPorto");
    r.RegisterXSClass<embarcador_carga::TerminalPorto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                       "TerminalPorto");
    // The element of this pair differs from its complex type by the closing 2 alone, and the name
    // also resembles TecnologiaRastreador above. They are two separate contracts of
    // Embarcador.Frota.
    r.RegisterXSClass<embarcador_frota::TipoComunicacaoRastreador2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador");
    r.RegisterXSClass<embarcador_frota::TipoComunicacaoRastreador>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                                   "TipoComunicacaoRastreador");
    r.RegisterXSClass<embarcador_carga::TipoContainer2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "TipoContainer2", "TipoContainer");
    r.RegisterXSClass<embarcador_carga::TipoContainer>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                       "TipoContainer");
    r.RegisterXSClass<embarcador_carga::TipoOperacao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                       "TipoOperacao2", "TipoOperacao");
    // A list of plain strings, so the item is the schema name string, matching ArrayOfstring. No
    // class stands behind it.
    r.RegisterExternalPropName<embarcador_carga::TipoOperacao2>("CNPJsDaOperacao", ItemArray("string"));
    // A second string list on the same class. The item name is the same for both, so the property
    // element around the entries is what tells the lists apart in the XML.
    r.RegisterExternalPropName<embarcador_carga::TipoOperacao2>("CNPJsDestinatariosNaoAutorizados",
                                                                ItemArray("string"));
    r.RegisterXSClass<embarcador_carga::TipoOperacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                      "TipoOperacao");
    // UnidadeDeMedida of Embarcador.Carga and UnidadeMedida of Embarcador.CTe, just below, differ
    // by the "De" and by the namespace. They are separate contracts.
    r.RegisterXSClass<embarcador_carga::UnidadeDeMedida2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "UnidadeDeMedida2", "UnidadeDeMedida");
    r.RegisterXSClass<embarcador_carga::UnidadeDeMedida>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                         "UnidadeDeMedida");
    // A class this time, not the enumeration UnidadeMedida2 from the first block. Both have the
    // external name UnidadeMedida; the enumeration is under Dominio.Enumeradores, this pair under
    // Embarcador.CTe.
    r.RegisterXSClass<embarcador_cte::UnidadeMedida3>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                      "UnidadeMedida3", "UnidadeMedida");
    r.RegisterXSClass<embarcador_cte::UnidadeMedida>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                     "UnidadeMedida");
    r.RegisterXSClass<embarcador_frota::Veiculo4>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Veiculo4",
                                                  "Veiculo");
    // Four lists on one class follow, and their items come from different places: Anexo from
    // Embarcador.Carga, Equipamento and Veiculo from Embarcador.Frota.
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Anexos", ItemArray("Anexo"));
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Equipamentos", ItemArray("Equipamento"));
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Motoristas", ItemArray("Motorista"));
    // The entries are Veiculo elements, the same name as the class that owns the list, so a
    // vehicle contains vehicles. Code that walks the structure has to allow for that nesting.
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Reboques", ItemArray("Veiculo"));
    r.RegisterXSClass<embarcador_frota::Veiculo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Veiculo2",
                                                  "Veiculo");
    r.RegisterXSClass<embarcador_carga::Viagem2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Viagem2",
                                                 "Viagem");
    // The schedules belong to the voyage and not to the ship: Navio2, in the previous block, has
    // no list registered.
    r.RegisterExternalPropName<embarcador_carga::Viagem2>("Schedules", ItemArray("Schedule"));
    r.RegisterXSClass<embarcador_carga::Viagem>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Viagem");
    // Replies with plain values close the list. The type part keeps its small letter, boolean, as
    // in the schema type, and since the value is simple the name has no further letters after it.
    r.RegisterXSClass<diz_webservice::RetornoOfboolean2>(Contrato("DIZ.WebService"), "RetornoOfboolean2",
                                                         "RetornoOfboolean");
    r.RegisterXSClass<diz_webservice::RetornoOfboolean>(Contrato("DIZ.WebService"), "RetornoOfboolean");
    r.RegisterXSClass<diz_webservice::RetornoOfstring2>(Contrato("DIZ.WebService"), "RetornoOfstring2",
                                                        "RetornoOfstring");
    r.RegisterXSClass<diz_webservice::RetornoOfstring>(Contrato("DIZ.WebService"), "RetornoOfstring");
    // A reply around a page of numbers. int itself adds no letters, so the ending after it is the
    // one the other page replies have after their page name.
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfint51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfint51p1vPsU2", "RetornoOfPaginacaoOfint51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfint51p1vPsU>(Contrato("DIZ.WebService"),
                                                                       "RetornoOfPaginacaoOfint51p1vPsU");
    // The reply is registered before the page it wraps, the other way round from the port's own
    // pages and replies in the second block.
    r.RegisterXSClass<diz_webservice::PaginacaoOfint2>(Contrato("DIZ.WebService"), "PaginacaoOfint2", "PaginacaoOfint");
    // Same Itens property as the other pages, but with bare int entries, so a page of numbers
    // needs no entry class.
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfint2>("Itens", ItemArray("int"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfint>(Contrato("DIZ.WebService"), "PaginacaoOfint");
}

}  // namespace vorda::contratos_cargas
