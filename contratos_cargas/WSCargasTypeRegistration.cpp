// The type registrations of the loads port, in seven blocks called in order: every class
// (complex type, then its element class), array and enumeration with its XML identity, and
// after each complex type the item element of each of its array properties.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {
namespace {

// Fills the shared SOAP registry with the mapping between the port's C++ types and their XML
// names. Registro, called once at the start of each WSCargasTypeRegistration function, yields a
// registrar tied to one unit name. The function then passes it arrays and enumerations through
// RegisterXSInfo, classes through RegisterXSClass and the item element names of array properties
// through RegisterExternalPropName. The seven functions share no data but the registry behind the
// registrar. A class, its array type and its item name may sit in different functions, so the
// mapping is whole only after all seven have run.
soap::UnitRegistrar Registro()
{
    // The unit name is written in this one place, so the entries of all seven functions carry the
    // same one. A literal repeated in each function could drift apart.
    return soap::RemClassRegistry().ForUnit("WSCargas");
}

}  // namespace

// Holds the first array types, a large part of the enumerations and, at the end, class pairs of
// embarcador_frota. Many arrays here belong to classes that come in later functions: ArrayOfPedido
// stands here, while Pedido7 of the same contract is in WSCargasTypeRegistration2. This function
// alone therefore does not cover a complete message.
void WSCargasTypeRegistration1()
{
    // The registrar is a local variable, so each function obtains its own and none relies on
    // another having left one behind.
    auto r = Registro();
    // With two arguments, the string is both the C++ type's name and the XML name. The C++
    // namespace follows the contract: Dominio.ObjetosDeValor is dropped, dots become underscores
    // and capitals become small, so Embarcador.Documentos gives embarcador_documentos. The
    // compiler cannot compare the template argument with the strings, so a rename has to be made
    // in both.
    r.RegisterXSInfo<embarcador_documentos::ArrayOfDocumentacao>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Documentos"), "ArrayOfDocumentacao");
    // Three more array types have the XML name ArrayOfPedido: ArrayOfPedido2 in rest_cliente,
    // ArrayOfPedido3 in webservice_carga_resumo and ArrayOfPedido4 in
    // webservice_carregamento_encaixeretira. The namespace argument is what separates them in XML,
    // so copying a line without changing it would merge two identities.
    r.RegisterXSInfo<webservice_carga::ArrayOfPedido>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                      "ArrayOfPedido");
    r.RegisterXSInfo<webservice_carga::ArrayOfNotaFiscal>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                          "ArrayOfNotaFiscal");
    r.RegisterXSInfo<webservice_carga::ArrayOfCarga>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                     "ArrayOfCarga");
    r.RegisterXSInfo<webservice_carga::ArrayOfPracaValePedagio>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                                "ArrayOfPracaValePedagio");
    // The call names the array type but not the element that wraps its items. That name is given
    // per property: CargaPreCalculoFrete2 receives it for DadosPedidos in
    // WSCargasTypeRegistration6.
    r.RegisterXSInfo<webservice_carga::ArrayOfCargaPreCalculoFreteDadosPedido>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "ArrayOfCargaPreCalculoFreteDadosPedido");
    r.RegisterXSInfo<webservice_carga::ArrayOfCargaIntegracao>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                               "ArrayOfCargaIntegracao");
    // This array and ArrayOfCargaFilhaAguardandoIntegracao below belong to two levels.
    // CargaAgrupadaAguardandoIntegracao2 has an array property CargasFilhas, whose items are named
    // CargaFilhaAguardandoIntegracao.
    r.RegisterXSInfo<webservice_carga::ArrayOfCargaAgrupadaAguardandoIntegracao>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "ArrayOfCargaAgrupadaAguardandoIntegracao");
    r.RegisterXSInfo<webservice_carga::ArrayOfValePedagio>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                           "ArrayOfValePedagio");
    r.RegisterXSInfo<webservice_carga::ArrayOfCargaFilhaAguardandoIntegracao>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "ArrayOfCargaFilhaAguardandoIntegracao");
    r.RegisterXSInfo<webservice_carga::ArrayOfCargaSituacao>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                             "ArrayOfCargaSituacao");
    // Protocolos exists in two contracts. This array is that of Embarcador.Documentos; the one of
    // WebService.Carga is ArrayOfProtocolos2. Mixing them up gives the right local name in the
    // wrong namespace, which XML treats as a different type.
    r.RegisterXSInfo<embarcador_documentos::ArrayOfProtocolos>(Contrato("Dominio.ObjetosDeValor.Embarcador.Documentos"),
                                                               "ArrayOfProtocolos");
    // The dot in Carga.Agrupamento shows up as an underscore in webservice_carga_agrupamento,
    // whereas CargaCancelamento, which has no dot, stays one word in webservice_cargacancelamento.
    // The underscore thus tells how the contract string has to be written.
    r.RegisterXSInfo<webservice_carga_agrupamento::ArrayOfPedidoAgrupamento>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"), "ArrayOfPedidoAgrupamento");
    r.RegisterXSInfo<webservice_carga_agrupamento::ArrayOfRoteirizacao>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"), "ArrayOfRoteirizacao");
    // The Rest contract's own Veiculo array. The one of Embarcador.Frota has the same XML name and
    // is registered further down as ArrayOfVeiculo2.
    r.RegisterXSInfo<webservice_rest::ArrayOfVeiculo>(Contrato("Dominio.ObjetosDeValor.WebService.Rest"),
                                                      "ArrayOfVeiculo");
    r.RegisterXSInfo<webservice_gestaopatio::ArrayOfAtualizacaoStatusEtapa>(
        Contrato("Dominio.ObjetosDeValor.WebService.GestaoPatio"), "ArrayOfAtualizacaoStatusEtapa");
    // With three arguments, the middle string repeats the C++ name and the last one is the XML
    // name, so ArrayOfPedido2 is known in XML as ArrayOfPedido. Without the last argument the
    // suffixed name would be the sole name given. RestClienteNamespace supplies the namespace here
    // in place of Contrato.
    r.RegisterXSInfo<rest_cliente::ArrayOfPedido2>(RestClienteNamespace(), "ArrayOfPedido2", "ArrayOfPedido");
    r.RegisterXSInfo<webservice_rest::ArrayOfMotorista>(Contrato("Dominio.ObjetosDeValor.WebService.Rest"),
                                                        "ArrayOfMotorista");
    r.RegisterXSInfo<rest_cliente::ArrayOfStage>(RestClienteNamespace(), "ArrayOfStage");
    // CargaCancelamento is also a class name in WebService.Carga. This array goes with the pair
    // CargaCancelamento3 and CargaCancelamento in webservice_cargacancelamento, not with
    // CargaCancelamento4 and CargaCancelamento2.
    r.RegisterXSInfo<webservice_cargacancelamento::ArrayOfCargaCancelamento>(
        Contrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento"), "ArrayOfCargaCancelamento");
    // Documento is the item name of two properties of the Resumo contract's Pedido6, CTe and NFSe,
    // so the element name inside the array does not say which of the two lists it came from.
    r.RegisterXSInfo<webservice_carga_resumo::ArrayOfDocumento>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga.Resumo"), "ArrayOfDocumento");
    r.RegisterXSInfo<webservice_carga_resumo::ArrayOfPedido3>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga.Resumo"), "ArrayOfPedido3", "ArrayOfPedido");
    r.RegisterXSInfo<webservice_cargacancelamento::ArrayOfEnvioCancelamentoCTe>(
        Contrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento"), "ArrayOfEnvioCancelamentoCTe");
    r.RegisterXSInfo<webservice_cargacancelamento::ArrayOfEnvioCancelamentoAverbacaoCTe>(
        Contrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento"), "ArrayOfEnvioCancelamentoAverbacaoCTe");
    // The array stands under the contract of its item class, Embarcador.Pessoas, although the item
    // name DadosBancarios is set on Motorista6 of Embarcador.Carga. To find an array type, start
    // from the item's namespace rather than from the class that holds the list.
    r.RegisterXSInfo<embarcador_pessoas::ArrayOfDadosBancarios>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                                "ArrayOfDadosBancarios");
    r.RegisterXSInfo<embarcador_carga::ArrayOfTipoOperacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                            "ArrayOfTipoOperacao");
    r.RegisterXSInfo<embarcador_carga::ArrayOfModeloVeicular>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                              "ArrayOfModeloVeicular");
    // Organizacao and Filiais belong to WebService.Pedido, yet both are item names on Produto3 of
    // Embarcador.Pedido. The two contracts end in the same word, which makes webservice_pedido and
    // embarcador_pedido easy to swap.
    r.RegisterXSInfo<webservice_pedido::ArrayOfOrganizacao>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"),
                                                            "ArrayOfOrganizacao");
    r.RegisterXSInfo<webservice_pedido::ArrayOfRetornoAlteracaoPedido>(
        Contrato("Dominio.ObjetosDeValor.WebService.Pedido"), "ArrayOfRetornoAlteracaoPedido");
    r.RegisterXSInfo<webservice_pedido::ArrayOfFiliais>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"),
                                                        "ArrayOfFiliais");
    // This is the BlocoCarregamento of Embarcador.Carga.MontagemCarga. Embarcador.Carga has a
    // class of the same XML name, whose array is ArrayOfBlocoCarregamento2 in
    // WSCargasTypeRegistration6.
    r.RegisterXSInfo<embarcador_carga_montagemcarga::ArrayOfBlocoCarregamento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga"), "ArrayOfBlocoCarregamento");
    r.RegisterXSInfo<embarcador_carga::ArrayOfContainer>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                         "ArrayOfContainer");
    r.RegisterXSInfo<embarcador_nfe::ArrayOfVolume>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "ArrayOfVolume");
    r.RegisterXSInfo<embarcador_pedido::ArrayOfProduto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                        "ArrayOfProduto");
    // The number in an array's C++ name does not match the numbers of its classes.
    // ArrayOfNotaFiscal2 shares its contract with NotaFiscal5 and NotaFiscal2, the plain
    // ArrayOfNotaFiscal with NotaFiscal4 and NotaFiscal, and ArrayOfNotaFiscal3 with NotaFiscal6
    // and NotaFiscal3. Match them by namespace.
    r.RegisterXSInfo<embarcador_nfe::ArrayOfNotaFiscal2>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
                                                         "ArrayOfNotaFiscal2", "ArrayOfNotaFiscal");
    r.RegisterXSInfo<embarcador_nfe::ArrayOfLote>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "ArrayOfLote");
    r.RegisterXSInfo<embarcador_pedido::ArrayOfBlocosPedidosCarregamento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "ArrayOfBlocosPedidosCarregamento");
    r.RegisterXSInfo<embarcador_frota::ArrayOfEquipamento>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                           "ArrayOfEquipamento");
    r.RegisterXSInfo<embarcador_carga::ArrayOfAnexo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                     "ArrayOfAnexo");
    // One of three arrays with the XML name ArrayOfMotorista: the plain one is in the Rest
    // contract, this one in Embarcador.Carga, and ArrayOfMotorista3 in the base contract
    // Dominio.ObjetosDeValor.
    r.RegisterXSInfo<embarcador_carga::ArrayOfMotorista2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "ArrayOfMotorista2", "ArrayOfMotorista");
    r.RegisterXSInfo<embarcador_frota::ArrayOfVeiculo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                        "ArrayOfVeiculo2", "ArrayOfVeiculo");
    // An array in the enumerations' namespace. The DiaSemana type itself is registered in
    // WSCargasTypeRegistration4, and CargaIntegracao2 names the items DiaSemana for its property
    // DiasRestricaoEntrega.
    r.RegisterXSInfo<embarcador_enumeradores::ArrayOfDiaSemana>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ArrayOfDiaSemana");
    // The enumerations start here, and they come from three contracts with similar names:
    // Dominio.ObjetosDeValor.Enumerador in the singular, Dominio.Enumeradores, and
    // Dominio.ObjetosDeValor.Embarcador.Enumeradores. The C++ namespaces enumerador,
    // dominio_enumeradores and embarcador_enumeradores keep the same distinction.
    r.RegisterXSInfo<enumerador::OrgaoEmissorRG>(Contrato("Dominio.ObjetosDeValor.Enumerador"), "OrgaoEmissorRG");
    // An enumeration takes a single entry. Unlike a class it has no second, element class to
    // register, and no item names follow it.
    r.RegisterXSInfo<dominio_enumeradores::TipoServico>(Contrato("Dominio.Enumeradores"), "TipoServico");
    r.RegisterXSInfo<dominio_enumeradores::TipoCTE>(Contrato("Dominio.Enumeradores"), "TipoCTE");
    r.RegisterXSInfo<dominio_enumeradores::StatusMDFe>(Contrato("Dominio.Enumeradores"), "StatusMDFe");
    r.RegisterXSInfo<dominio_enumeradores::TipoDocumentoCTe>(Contrato("Dominio.Enumeradores"), "TipoDocumentoCTe");
    r.RegisterXSInfo<dominio_enumeradores::TipoDocumentoAnulacao>(Contrato("Dominio.Enumeradores"),
                                                                  "TipoDocumentoAnulacao");
    r.RegisterXSInfo<dominio_enumeradores::OpcaoSimNao>(Contrato("Dominio.Enumeradores"), "OpcaoSimNao");
    r.RegisterXSInfo<dominio_enumeradores::TipoAverbacaoCTe>(Contrato("Dominio.Enumeradores"), "TipoAverbacaoCTe");
    r.RegisterXSInfo<dominio_enumeradores::TipoPagamento>(Contrato("Dominio.Enumeradores"), "TipoPagamento");
    r.RegisterXSInfo<dominio_enumeradores::TipoDocumentoAverbacao>(Contrato("Dominio.Enumeradores"),
                                                                   "TipoDocumentoAverbacao");
    // The name ends in CTE with a capital E, while StatusAverbacaoCTe and TipoAverbacaoCTe end in
    // CTe. XML names are case sensitive, so the difference has to be kept as it stands.
    r.RegisterXSInfo<dominio_enumeradores::FormaAverbacaoCTE>(Contrato("Dominio.Enumeradores"), "FormaAverbacaoCTE");
    r.RegisterXSInfo<dominio_enumeradores::StatusAverbacaoCTe>(Contrato("Dominio.Enumeradores"), "StatusAverbacaoCTe");
    r.RegisterXSInfo<dominio_enumeradores::TipoTomador>(Contrato("Dominio.Enumeradores"), "TipoTomador");
    r.RegisterXSInfo<dominio_enumeradores::TipoPropostaFeeder>(Contrato("Dominio.Enumeradores"), "TipoPropostaFeeder");
    r.RegisterXSInfo<dominio_enumeradores::TipoSeguro>(Contrato("Dominio.Enumeradores"), "TipoSeguro");
    r.RegisterXSInfo<dominio_enumeradores::TipoRateioProdutos>(Contrato("Dominio.Enumeradores"), "TipoRateioProdutos");
    r.RegisterXSInfo<dominio_enumeradores::TipoImpressao>(Contrato("Dominio.Enumeradores"), "TipoImpressao");
    r.RegisterXSInfo<dominio_enumeradores::TipoAmbiente>(Contrato("Dominio.Enumeradores"), "TipoAmbiente");
    r.RegisterXSInfo<dominio_enumeradores::TipoProprietarioVeiculo>(Contrato("Dominio.Enumeradores"),
                                                                    "TipoProprietarioVeiculo");
    r.RegisterXSInfo<dominio_enumeradores::TipoPessoa>(Contrato("Dominio.Enumeradores"), "TipoPessoa");
    // UnidadeMedida is also the XML name of a class pair in Embarcador.CTe, UnidadeMedida3 and
    // UnidadeMedida. This entry is the enumeration of Dominio.Enumeradores; its numbered C++ name
    // is mapped back to the shared XML name by the last argument.
    r.RegisterXSInfo<dominio_enumeradores::UnidadeMedida2>(Contrato("Dominio.Enumeradores"), "UnidadeMedida2",
                                                           "UnidadeMedida");
    // The enumerations of Embarcador.Enumeradores begin here but are not kept in one place. More
    // of them close WSCargasTypeRegistration4, and StatusEXP opens WSCargasTypeRegistration5, so
    // search all three before adding one.
    r.RegisterXSInfo<embarcador_enumeradores::TipoTipoSubareaCliente>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoTipoSubareaCliente");
    r.RegisterXSInfo<embarcador_enumeradores::TipoIntegracao>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoIntegracao");
    r.RegisterXSInfo<embarcador_enumeradores::TipoUltimoPontoRoteirizacao>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoUltimoPontoRoteirizacao");
    r.RegisterXSInfo<embarcador_enumeradores::Vazio>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                     "Vazio");
    r.RegisterXSInfo<embarcador_enumeradores::TipoModal>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                         "TipoModal");
    r.RegisterXSInfo<embarcador_enumeradores::TipoArea>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                        "TipoArea");
    r.RegisterXSInfo<embarcador_enumeradores::ModoCompraValePedagioTarget>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ModoCompraValePedagioTarget");
    r.RegisterXSInfo<embarcador_enumeradores::TipoVeiculo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "TipoVeiculo");
    r.RegisterXSInfo<embarcador_enumeradores::TipoMotorista>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                             "TipoMotorista");
    r.RegisterXSInfo<embarcador_enumeradores::TipoParentesco>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoParentesco");
    r.RegisterXSInfo<embarcador_enumeradores::TipoRodado>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                          "TipoRodado");
    r.RegisterXSInfo<embarcador_enumeradores::TipoPropriedadeVeiculo>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPropriedadeVeiculo");
    r.RegisterXSInfo<embarcador_enumeradores::TipoCarroceria>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoCarroceria");
    r.RegisterXSInfo<embarcador_enumeradores::TipoPropriedadeContainer>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPropriedadeContainer");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoCarga>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                             "SituacaoCarga");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoCancelamentoCarga>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoCancelamentoCarga");
    r.RegisterXSInfo<embarcador_enumeradores::TipoComponenteFrete>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoComponenteFrete");
    r.RegisterXSInfo<embarcador_enumeradores::AcondicionamentoCarga>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "AcondicionamentoCarga");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoCTeSefaz>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoCTeSefaz");
    r.RegisterXSInfo<embarcador_enumeradores::TipoCancelamentoCarga>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoCancelamentoCarga");
    r.RegisterXSInfo<embarcador_enumeradores::DirecaoViagemMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "DirecaoViagemMultimodal");
    // UsoMaterial is a type name here and also a property name in Filiais2. This entry settles the
    // type's XML identity; the property's place and option come from the table of Filiais2.
    r.RegisterXSInfo<embarcador_enumeradores::UsoMaterial>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "UsoMaterial");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoFilial>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoFilial");
    r.RegisterXSInfo<embarcador_enumeradores::TipoInclusaoPedagioBaseCalculoICMS>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoInclusaoPedagioBaseCalculoICMS");
    r.RegisterXSInfo<embarcador_enumeradores::TipoEmbarcacao>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoEmbarcacao");
    r.RegisterXSInfo<embarcador_enumeradores::TipoServicoCarga>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoServicoCarga");
    r.RegisterXSInfo<embarcador_enumeradores::TipoOperacaoNotaFiscal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoOperacaoNotaFiscal");
    // The first class pair. Modelo2 is the complex type and Modelo, registered next, its element
    // class; both get the same namespace and the same XML name, Modelo. Two C++ classes thus stand
    // for one XML name, and the complex type comes first throughout.
    r.RegisterXSClass<embarcador_frota::Modelo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Modelo2",
                                                 "Modelo");
    r.RegisterXSClass<embarcador_frota::Modelo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Modelo");
    r.RegisterXSClass<embarcador_frota::Marca2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Marca2", "Marca");
    r.RegisterXSClass<embarcador_frota::Marca>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Marca");
    // No pair of embarcador_frota in this function is followed by an item name, whereas Veiculo4
    // of the same contract is, in WSCargasTypeRegistration3. If one of these classes gains an
    // array property, its RegisterExternalPropName call belongs right after the complex type.
    r.RegisterXSClass<embarcador_frota::SegmentoVeiculo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                          "SegmentoVeiculo2", "SegmentoVeiculo");
    r.RegisterXSClass<embarcador_frota::SegmentoVeiculo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                         "SegmentoVeiculo");
    r.RegisterXSClass<embarcador_frota::TecnologiaRastreador2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                               "TecnologiaRastreador2", "TecnologiaRastreador");
    r.RegisterXSClass<embarcador_frota::TecnologiaRastreador>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                              "TecnologiaRastreador");
    r.RegisterXSClass<embarcador_frota::Proprietario2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                       "Proprietario2", "Proprietario");
    r.RegisterXSClass<embarcador_frota::Proprietario>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                      "Proprietario");
}

// Picks up embarcador_frota where the previous function stops, then adds the arrays of basic types
// and class pairs from many contracts. The borders between the functions are not borders between
// contracts: one contract's types may be spread over several of them.
void WSCargasTypeRegistration2()
{
    auto r = Registro();
    r.RegisterXSClass<embarcador_frota::TipoComunicacaoRastreador2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador");
    r.RegisterXSClass<embarcador_frota::TipoComunicacaoRastreador>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                                   "TipoComunicacaoRastreador");
    // These arrays use ArraysNamespace as it is and do not go through Contrato, so they lie
    // outside the contract namespaces. The small letters in ArrayOfstring, ArrayOfanyType and
    // ArrayOfint follow the XML Schema type names string, anyType and int, and have to stay small
    // because XML names are case sensitive.
    r.RegisterXSInfo<arrays::ArrayOfstring>(std::string(ArraysNamespace), "ArrayOfstring");
    r.RegisterXSInfo<arrays::ArrayOfanyType>(std::string(ArraysNamespace), "ArrayOfanyType");
    r.RegisterXSInfo<arrays::ArrayOfint>(std::string(ArraysNamespace), "ArrayOfint");
    // Equipamento is the item name that Veiculo4 receives for Equipamentos, so a change to the XML
    // name here has to be repeated in that string.
    r.RegisterXSClass<embarcador_frota::Equipamento2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                      "Equipamento2", "Equipamento");
    r.RegisterXSClass<embarcador_frota::Equipamento>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                     "Equipamento");
    // CentroResultado exists in two contracts, and the numbers interleave. Here the complex type
    // is CentroResultado3 and the element class CentroResultado; in ConfiguracaoContabil they are
    // CentroResultado4 and CentroResultado2. The class ending in 2 is therefore the element class
    // there, not the complex type.
    r.RegisterXSClass<embarcador_financeiro::CentroResultado3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Financeiro"),
                                                               "CentroResultado3", "CentroResultado");
    r.RegisterXSClass<embarcador_financeiro::CentroResultado>(Contrato("Dominio.ObjetosDeValor.Embarcador.Financeiro"),
                                                              "CentroResultado");
    r.RegisterXSClass<embarcador_pessoas::Banco2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Banco2",
                                                  "Banco");
    r.RegisterXSClass<embarcador_pessoas::Banco>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Banco");
    r.RegisterXSClass<embarcador_pessoas::Certificado2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                        "Certificado2", "Certificado");
    r.RegisterXSClass<embarcador_pessoas::Certificado>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                       "Certificado");
    // From here to Protocolos3, the complex types are those whose property tables are built in
    // WSCargasProdutosPedidos.cpp. The table holds the properties and their order, this call the
    // XML type name and namespace, so a new class needs an entry in both places.
    r.RegisterXSClass<embarcador_pedido::FinalidadeProduto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                             "FinalidadeProduto2", "FinalidadeProduto");
    r.RegisterXSClass<embarcador_pedido::FinalidadeProduto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                            "FinalidadeProduto");
    r.RegisterXSClass<embarcador_financeiro::PlanoDeConta2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Financeiro"),
                                                            "PlanoDeConta2", "PlanoDeConta");
    r.RegisterXSClass<embarcador_financeiro::PlanoDeConta>(Contrato("Dominio.ObjetosDeValor.Embarcador.Financeiro"),
                                                           "PlanoDeConta");
    r.RegisterXSClass<embarcador_pedido::MarcaProduto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                        "MarcaProduto2", "MarcaProduto");
    r.RegisterXSClass<embarcador_pedido::MarcaProduto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                       "MarcaProduto");
    // Lote2 goes out as Lote, which is also the item name that Produto3 gets for ProdutoLotes. The
    // property name and the item name differ there, so the one cannot be derived from the other.
    r.RegisterXSClass<embarcador_nfe::Lote2>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "Lote2", "Lote");
    r.RegisterXSClass<embarcador_nfe::Lote>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "Lote");
    r.RegisterXSClass<embarcador_pedido::LinhaSeparacao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                          "LinhaSeparacao2", "LinhaSeparacao");
    r.RegisterXSClass<embarcador_pedido::LinhaSeparacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                         "LinhaSeparacao");
    // The contract here is Embarcador.Produtos, although the neighbouring types and Produto itself
    // belong to Embarcador.Pedido. The C++ namespace embarcador_produtos reflects that.
    r.RegisterXSClass<embarcador_produtos::EnderecoProduto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Produtos"),
                                                             "EnderecoProduto2", "EnderecoProduto");
    r.RegisterXSClass<embarcador_produtos::EnderecoProduto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Produtos"),
                                                            "EnderecoProduto");
    // The class name is a plural already, so an array of it is ArrayOfFiliais and one item of that
    // array is an element named Filiais.
    r.RegisterXSClass<webservice_pedido::Filiais2>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"), "Filiais2",
                                                   "Filiais");
    r.RegisterXSClass<webservice_pedido::Filiais>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"), "Filiais");
    r.RegisterXSClass<webservice_pedido::Organizacao2>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"),
                                                       "Organizacao2", "Organizacao");
    r.RegisterXSClass<webservice_pedido::Organizacao>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"),
                                                      "Organizacao");
    r.RegisterXSClass<embarcador_pedido::CanalEntrega2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                        "CanalEntrega2", "CanalEntrega");
    r.RegisterXSClass<embarcador_pedido::CanalEntrega>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                       "CanalEntrega");
    r.RegisterXSClass<embarcador_pedido::CanalVenda2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                      "CanalVenda2", "CanalVenda");
    r.RegisterXSClass<embarcador_pedido::CanalVenda>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                     "CanalVenda");
    // A contract that stops at WebService maps to the plain C++ namespace webservice.
    // InformacoesAdicionais, TipoDT, UnidadeNegocio and TipoPercurso further down belong to it as
    // well.
    r.RegisterXSClass<webservice::MesoRegiao2>(Contrato("Dominio.ObjetosDeValor.WebService"), "MesoRegiao2",
                                               "MesoRegiao");
    r.RegisterXSClass<webservice::MesoRegiao>(Contrato("Dominio.ObjetosDeValor.WebService"), "MesoRegiao");
    r.RegisterXSClass<embarcador_nfe::Volume2>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "Volume2", "Volume");
    r.RegisterXSClass<embarcador_nfe::Volume>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "Volume");
    r.RegisterXSClass<embarcador_nfe::NotaFiscalContabilizacao2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "NotaFiscalContabilizacao2", "NotaFiscalContabilizacao");
    r.RegisterXSClass<embarcador_nfe::NotaFiscalContabilizacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
                                                                "NotaFiscalContabilizacao");
    // The complex type carries a 3 here because the name Protocolos is used by two contracts: this
    // pair is Protocolos3 and Protocolos, that of WebService.Carga is Protocolos4 and Protocolos2.
    // The number does not tell a class's role; the order of the two calls does.
    r.RegisterXSClass<embarcador_documentos::Protocolos3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Documentos"),
                                                          "Protocolos3", "Protocolos");
    r.RegisterXSClass<embarcador_documentos::Protocolos>(Contrato("Dominio.ObjetosDeValor.Embarcador.Documentos"),
                                                         "Protocolos");
    r.RegisterXSClass<webservice_carga::CodigosIntegracao2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                            "CodigosIntegracao2", "CodigosIntegracao");
    r.RegisterXSClass<webservice_carga::CodigosIntegracao>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                           "CodigosIntegracao");
    // Documento belongs to Carga.Resumo and is the item type name for the lists CTe and NFSe of
    // Pedido6. It is unrelated in name and namespace to DocumentosCTe of WebService.CTe.
    r.RegisterXSClass<webservice_carga_resumo::Documento2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga.Resumo"),
                                                           "Documento2", "Documento");
    r.RegisterXSClass<webservice_carga_resumo::Documento>(Contrato("Dominio.ObjetosDeValor.WebService.Carga.Resumo"),
                                                          "Documento");
    r.RegisterXSClass<webservice::InformacoesAdicionais2>(Contrato("Dominio.ObjetosDeValor.WebService"),
                                                          "InformacoesAdicionais2", "InformacoesAdicionais");
    r.RegisterXSClass<webservice::InformacoesAdicionais>(Contrato("Dominio.ObjetosDeValor.WebService"),
                                                         "InformacoesAdicionais");
    r.RegisterXSClass<webservice::TipoDT2>(Contrato("Dominio.ObjetosDeValor.WebService"), "TipoDT2", "TipoDT");
    r.RegisterXSClass<webservice::TipoDT>(Contrato("Dominio.ObjetosDeValor.WebService"), "TipoDT");
    r.RegisterXSClass<webservice::UnidadeNegocio2>(Contrato("Dominio.ObjetosDeValor.WebService"), "UnidadeNegocio2",
                                                   "UnidadeNegocio");
    r.RegisterXSClass<webservice::UnidadeNegocio>(Contrato("Dominio.ObjetosDeValor.WebService"), "UnidadeNegocio");
    // One of three class pairs with the XML name Motorista. This is the Rest contract's,
    // Motorista4 and Motorista; Motorista5 and Motorista2 are in the base contract, Motorista6 and
    // Motorista3 in Embarcador.Carga.
    r.RegisterXSClass<webservice_rest::Motorista4>(Contrato("Dominio.ObjetosDeValor.WebService.Rest"), "Motorista4",
                                                   "Motorista");
    r.RegisterXSClass<webservice_rest::Motorista>(Contrato("Dominio.ObjetosDeValor.WebService.Rest"), "Motorista");
    r.RegisterXSClass<webservice::TipoPercurso2>(Contrato("Dominio.ObjetosDeValor.WebService"), "TipoPercurso2",
                                                 "TipoPercurso");
    r.RegisterXSClass<webservice::TipoPercurso>(Contrato("Dominio.ObjetosDeValor.WebService"), "TipoPercurso");
    // Stage lies in the namespace from RestClienteNamespace, together with Pedido5, which has an
    // array property called Stage as well.
    r.RegisterXSClass<rest_cliente::Stage2>(RestClienteNamespace(), "Stage2", "Stage");
    r.RegisterXSClass<rest_cliente::Stage>(RestClienteNamespace(), "Stage");
    r.RegisterXSClass<webservice_carga_agrupamento::Roteirizacao2>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"), "Roteirizacao2", "Roteirizacao");
    r.RegisterXSClass<webservice_carga_agrupamento::Roteirizacao>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"), "Roteirizacao");
    // The C++ number 3 appears because four classes share the XML name BlocoCarregamento: this
    // pair in MontagemCarga, and BlocoCarregamento4 with BlocoCarregamento2 in Embarcador.Carga.
    r.RegisterXSClass<embarcador_carga_montagemcarga::BlocoCarregamento3>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga"), "BlocoCarregamento3", "BlocoCarregamento");
    r.RegisterXSClass<embarcador_carga_montagemcarga::BlocoCarregamento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga"), "BlocoCarregamento");
    r.RegisterXSClass<webservice_gestaopatio::AtualizacaoStatusEtapa2>(
        Contrato("Dominio.ObjetosDeValor.WebService.GestaoPatio"), "AtualizacaoStatusEtapa2", "AtualizacaoStatusEtapa");
    r.RegisterXSClass<webservice_gestaopatio::AtualizacaoStatusEtapa>(
        Contrato("Dominio.ObjetosDeValor.WebService.GestaoPatio"), "AtualizacaoStatusEtapa");
    // The types starting with Booking are spread over three functions. Portage, container and
    // status details are here, BookingPortageRoutingInformation and RetornoBooking in
    // WSCargasTypeRegistration3, and BookingPortageFreight, Booking and BookingStatus in
    // WSCargasTypeRegistration4.
    r.RegisterXSClass<webservice_carga::BookingPortage2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                         "BookingPortage2", "BookingPortage");
    r.RegisterXSClass<webservice_carga::BookingPortage>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                        "BookingPortage");
    r.RegisterXSClass<webservice_carga::BookingPortageCargoDetails2>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "BookingPortageCargoDetails2",
        "BookingPortageCargoDetails");
    r.RegisterXSClass<webservice_carga::BookingPortageCargoDetails>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                                    "BookingPortageCargoDetails");
    r.RegisterXSClass<webservice_carga::BookingContainer2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                           "BookingContainer2", "BookingContainer");
    r.RegisterXSClass<webservice_carga::BookingContainer>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                          "BookingContainer");
    r.RegisterXSClass<webservice_carga::BookingContainerDetails2>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "BookingContainerDetails2", "BookingContainerDetails");
    r.RegisterXSClass<webservice_carga::BookingContainerDetails>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                                 "BookingContainerDetails");
    // The spelling BookingStatusMaritme is the same in the C++ class and in the XML name. As the
    // string is part of the message contract, changing it on this side alone would make the type
    // name differ from the other side's.
    r.RegisterXSClass<webservice_carga::BookingStatusMaritme2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                               "BookingStatusMaritme2", "BookingStatusMaritme");
    r.RegisterXSClass<webservice_carga::BookingStatusMaritme>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                              "BookingStatusMaritme");
    r.RegisterXSClass<webservice_carga::BookingStatusAir2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                           "BookingStatusAir2", "BookingStatusAir");
    r.RegisterXSClass<webservice_carga::BookingStatusAir>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                          "BookingStatusAir");
    r.RegisterXSClass<webservice_carga::EmbarqueContainer2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                            "EmbarqueContainer2", "EmbarqueContainer");
    r.RegisterXSClass<webservice_carga::EmbarqueContainer>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                           "EmbarqueContainer");
    // PortoViagem and the NavioViagem below are types of WebService.Carga. They are separate from
    // Porto and Navio of Embarcador.Carga, which are registered in WSCargasTypeRegistration4.
    r.RegisterXSClass<webservice_carga::PortoViagem2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                      "PortoViagem2", "PortoViagem");
    r.RegisterXSClass<webservice_carga::PortoViagem>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                     "PortoViagem");
    r.RegisterXSClass<webservice_carga::NavioViagem2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                      "NavioViagem2", "NavioViagem");
    r.RegisterXSClass<webservice_carga::NavioViagem>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                     "NavioViagem");
    r.RegisterXSClass<webservice_carga::InLand2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "InLand2",
                                                 "InLand");
    r.RegisterXSClass<webservice_carga::InLand>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "InLand");
    r.RegisterXSClass<webservice_carga::ViaTransporte2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                        "ViaTransporte2", "ViaTransporte");
    r.RegisterXSClass<webservice_carga::ViaTransporte>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                       "ViaTransporte");
    // The word is also a property name in Volume2 and NotaFiscalContabilizacao2. This entry
    // concerns the type of WebService.Carga and leaves those property names untouched.
    r.RegisterXSClass<webservice_carga::Especie2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Especie2",
                                                  "Especie");
    r.RegisterXSClass<webservice_carga::Especie>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Especie");
    r.RegisterXSClass<webservice_carga::Despachante2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                      "Despachante2", "Despachante");
    r.RegisterXSClass<webservice_carga::Despachante>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                     "Despachante");
    // This type and EnvioCancelamentoAverbacaoCTe after it supply the item names for two lists of
    // EnvioCancelamentoCarga2: the first for CTes, the second for AverbacaoCTes. They are
    // registered three functions ahead of the class that holds the lists.
    r.RegisterXSClass<webservice_cargacancelamento::EnvioCancelamentoCTe2>(
        Contrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento"), "EnvioCancelamentoCTe2",
        "EnvioCancelamentoCTe");
    r.RegisterXSClass<webservice_cargacancelamento::EnvioCancelamentoCTe>(
        Contrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento"), "EnvioCancelamentoCTe");
    r.RegisterXSClass<webservice_cargacancelamento::EnvioCancelamentoAverbacaoCTe2>(
        Contrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento"), "EnvioCancelamentoAverbacaoCTe2",
        "EnvioCancelamentoAverbacaoCTe");
    r.RegisterXSClass<webservice_cargacancelamento::EnvioCancelamentoAverbacaoCTe>(
        Contrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento"), "EnvioCancelamentoAverbacaoCTe");
    // CTe stands for two different contracts. In Embarcador.CTe the complex type is CTe3 and the
    // element class CTe2; in WebService.CTe they are CTe4 and CTe. Both complex types go out as
    // CTe, told apart by namespace.
    r.RegisterXSClass<embarcador_cte::CTe3>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "CTe3", "CTe");
    // The first string is the property as the class names it, the second the element that wraps
    // one item. They need not resemble each other: Containers holds items called
    // ModalAquaviarioContainer. The template argument is the complex type, CTe3, not the element
    // class.
    r.RegisterExternalPropName<embarcador_cte::CTe3>("Containers", ItemArray("ModalAquaviarioContainer"));
    r.RegisterExternalPropName<embarcador_cte::CTe3>("DocumentosAnteriores", ItemArray("DocumentoAnterior"));
    // The item name leaves out the De of the property name, and DocumentosAnteriores above has an
    // item name of its own, DocumentoAnterior. The two lists hold different types, so their item
    // names are not interchangeable.
    r.RegisterExternalPropName<embarcador_cte::CTe3>("DocumentosAnterioresDePapel",
                                                     ItemArray("DocumentoAnteriorPapel"));
    // The property is spelled NFEs and the item NFe; the case differs between the two and counts
    // in both.
    r.RegisterExternalPropName<embarcador_cte::CTe3>("NFEs", ItemArray("NFe"));
    r.RegisterExternalPropName<embarcador_cte::CTe3>("NotasFiscais", ItemArray("NotaFiscal"));
    // ObservacoesContribuinte and ObservacoesFisco share the item name Observacao. What tells the
    // two lists apart in a message is the property element around the items.
    r.RegisterExternalPropName<embarcador_cte::CTe3>("ObservacoesContribuinte", ItemArray("Observacao"));
    r.RegisterExternalPropName<embarcador_cte::CTe3>("ObservacoesFisco", ItemArray("Observacao"));
    r.RegisterExternalPropName<embarcador_cte::CTe3>("OutrosDocumentos", ItemArray("OutroDocumento"));
    r.RegisterExternalPropName<embarcador_cte::CTe3>("ProdutosPerigosos", ItemArray("ProdutoPerigoso"));
    r.RegisterExternalPropName<embarcador_cte::CTe3>("QuantidadesCarga", ItemArray("QuantidadeCarga"));
    r.RegisterExternalPropName<embarcador_cte::CTe3>("Seguros", ItemArray("Seguro"));
    r.RegisterXSClass<embarcador_cte::CTe2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "CTe2", "CTe");
    // One of four class pairs with the XML name Pedido. In WebService.Carga the complex type is
    // Pedido7 and the element class Pedido3. The others are Pedido5 and Pedido for rest_cliente,
    // Pedido6 and Pedido2 for Carga.Resumo, and Pedido8 and Pedido4 for EncaixeRetira.
    r.RegisterXSClass<webservice_carga::Pedido7>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Pedido7",
                                                 "Pedido");
    // An array of a basic type takes the XML Schema type name as its item name, so this list's
    // items are elements called string.
    r.RegisterExternalPropName<webservice_carga::Pedido7>("CNPJsDestinatariosNaoAutorizados", ItemArray("string"));
    r.RegisterExternalPropName<webservice_carga::Pedido7>("NotasFiscais", ItemArray("NotaFiscal"));
    // Produtos does not hold items called Produto here: they are CargaPedidoProduto, and it is
    // ProdutosPedido on the next line whose items are Produto. In CargaIntegracao2 the property
    // Produtos does use Produto, so the mapping has to be looked up per class.
    r.RegisterExternalPropName<webservice_carga::Pedido7>("Produtos", ItemArray("CargaPedidoProduto"));
    r.RegisterExternalPropName<webservice_carga::Pedido7>("ProdutosPedido", ItemArray("Produto"));
    // Property and item have the same name, so the XML nests one Transbordo element per item
    // inside the Transbordo element of the property.
    r.RegisterExternalPropName<webservice_carga::Pedido7>("Transbordo", ItemArray("Transbordo"));
    r.RegisterXSClass<webservice_carga::Pedido3>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Pedido3",
                                                 "Pedido");
    // The complex type stands here without its element class beside it.
    // RetornoOfCarregamentoPreCargaYCIsJlsP is registered near the end of
    // WSCargasTypeRegistration7, so this pair is complete only when both functions have run.
    r.RegisterXSClass<diz_webservice::RetornoOfCarregamentoPreCargaYCIsJlsP2>(
        Contrato("DIZ.WebService"), "RetornoOfCarregamentoPreCargaYCIsJlsP2", "RetornoOfCarregamentoPreCargaYCIsJlsP");
    // The property table for AlteracaoPedido2 has no item name to go with it here. The reply type
    // RetornoAlteracaoPedido is a separate class, registered in WSCargasTypeRegistration3.
    r.RegisterXSClass<webservice_pedido::AlteracaoPedido2>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"),
                                                           "AlteracaoPedido2", "AlteracaoPedido");
    r.RegisterXSClass<webservice_pedido::AlteracaoPedido>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"),
                                                          "AlteracaoPedido");
}

// Registers class pairs and their item names; it contains no arrays and no enumerations. The two
// classes with the longest runs of item names, CTe4 and CargaIntegracao2, stand near its end.
void WSCargasTypeRegistration3()
{
    auto r = Registro();
    // The trailing characters belong to the XML name and have to be copied exactly. The complex
    // type adds a single 2 after the final U, and the last argument is the same string without it.
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2",
        "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU");
    // Veiculo is used by two contracts. In Embarcador.Frota the pair is Veiculo4 and Veiculo2; in
    // the Rest contract it is Veiculo3 and Veiculo. The C++ name Veiculo2 thus means an element
    // class here.
    r.RegisterXSClass<embarcador_frota::Veiculo4>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Veiculo4",
                                                  "Veiculo");
    // The call follows the registration of Veiculo4 directly, and so do its siblings. Keeping a
    // class's item names next to its RegisterXSClass line makes it easy to see whether an array
    // property has been left out.
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Anexos", ItemArray("Anexo"));
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Equipamentos", ItemArray("Equipamento"));
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Motoristas", ItemArray("Motorista"));
    // Reboques holds items named Veiculo, the XML name of the class that owns the property. The
    // Rest contract's Veiculo3 has the same arrangement.
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Reboques", ItemArray("Veiculo"));
    r.RegisterXSClass<embarcador_frota::Veiculo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Veiculo2",
                                                  "Veiculo");
    // JustificativaCancelamento belongs to CargaCancelamento, while the Justificativa registered
    // next is a type of Embarcador.Financeiro. They have separate XML names as well as separate
    // namespaces.
    r.RegisterXSClass<webservice_cargacancelamento::JustificativaCancelamento2>(
        Contrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento"), "JustificativaCancelamento2",
        "JustificativaCancelamento");
    r.RegisterXSClass<webservice_cargacancelamento::JustificativaCancelamento>(
        Contrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento"), "JustificativaCancelamento");
    r.RegisterXSClass<embarcador_financeiro::Justificativa2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Financeiro"),
                                                             "Justificativa2", "Justificativa");
    r.RegisterXSClass<embarcador_financeiro::Justificativa>(Contrato("Dominio.ObjetosDeValor.Embarcador.Financeiro"),
                                                            "Justificativa");
    // This is the pair of the CargaCancelamento contract. The class of the same XML name in
    // WebService.Carga follows further down as CargaCancelamento4 and CargaCancelamento2, and the
    // reply types for the two differ too.
    r.RegisterXSClass<webservice_cargacancelamento::CargaCancelamento3>(
        Contrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento"), "CargaCancelamento3", "CargaCancelamento");
    r.RegisterXSClass<webservice_cargacancelamento::CargaCancelamento>(
        Contrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento"), "CargaCancelamento");
    r.RegisterXSClass<webservice_carga::CargaSituacao2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                        "CargaSituacao2", "CargaSituacao");
    r.RegisterXSClass<webservice_carga::CargaSituacao>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                       "CargaSituacao");
    // The name is also the item name for CargasFilhas on CargaAgrupadaAguardandoIntegracao2 in
    // WSCargasTypeRegistration5.
    r.RegisterXSClass<webservice_carga::CargaFilhaAguardandoIntegracao2>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "CargaFilhaAguardandoIntegracao2",
        "CargaFilhaAguardandoIntegracao");
    r.RegisterXSClass<webservice_carga::CargaFilhaAguardandoIntegracao>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "CargaFilhaAguardandoIntegracao");
    // This is the item type for DadosPedidos. The class that holds the list,
    // CargaPreCalculoFrete2, has the shorter name and comes in WSCargasTypeRegistration6.
    r.RegisterXSClass<webservice_carga::CargaPreCalculoFreteDadosPedido2>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "CargaPreCalculoFreteDadosPedido2",
        "CargaPreCalculoFreteDadosPedido");
    r.RegisterXSClass<webservice_carga::CargaPreCalculoFreteDadosPedido>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "CargaPreCalculoFreteDadosPedido");
    r.RegisterXSClass<webservice_carga::CargaRotaFrete2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                         "CargaRotaFrete2", "CargaRotaFrete");
    r.RegisterXSClass<webservice_carga::CargaRotaFrete>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                        "CargaRotaFrete");
    // PracaValePedagio is the item name for PracasValePedagio on ValePedagio2; the property name
    // puts the plural on its first word.
    r.RegisterXSClass<webservice_carga::PracaValePedagio2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                           "PracaValePedagio2", "PracaValePedagio");
    r.RegisterXSClass<webservice_carga::PracaValePedagio>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                          "PracaValePedagio");
    r.RegisterXSClass<webservice_carga::AjusteDatasPedido2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                            "AjusteDatasPedido2", "AjusteDatasPedido");
    r.RegisterXSClass<webservice_carga::AjusteDatasPedido>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                           "AjusteDatasPedido");
    r.RegisterXSClass<webservice_carga::DadosTransporteMaritimo2>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "DadosTransporteMaritimo2", "DadosTransporteMaritimo");
    r.RegisterXSClass<webservice_carga::DadosTransporteMaritimo>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                                 "DadosTransporteMaritimo");
    // RetornoBooking is a class of WebService.Carga, not one of the RetornoOf types of
    // diz_webservice. RetornoAlteracaoPedido below is likewise an ordinary contract class, and it
    // appears as an item inside a paged reply.
    r.RegisterXSClass<webservice_carga::RetornoBooking2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                         "RetornoBooking2", "RetornoBooking");
    r.RegisterXSClass<webservice_carga::RetornoBooking>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                        "RetornoBooking");
    // Here the numbers are 4 for the complex type and 2 for the element class, since the plain
    // name and 3 are used by the pair in webservice_cargacancelamento. Both pairs share the XML
    // name CargaCancelamento.
    r.RegisterXSClass<webservice_carga::CargaCancelamento4>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                            "CargaCancelamento4", "CargaCancelamento");
    r.RegisterXSClass<webservice_carga::CargaCancelamento2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                            "CargaCancelamento2", "CargaCancelamento");
    r.RegisterXSClass<webservice_pedido::RetornoAlteracaoPedido2>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"),
                                                                  "RetornoAlteracaoPedido2", "RetornoAlteracaoPedido");
    r.RegisterXSClass<webservice_pedido::RetornoAlteracaoPedido>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"),
                                                                 "RetornoAlteracaoPedido");
    r.RegisterXSClass<embarcador_documentos::Documentacao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Documentos"),
                                                            "Documentacao2", "Documentacao");
    r.RegisterXSClass<embarcador_documentos::Documentacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Documentos"),
                                                           "Documentacao");
    r.RegisterXSClass<embarcador_pessoas::Pessoa2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Pessoa2",
                                                   "Pessoa");
    r.RegisterXSClass<embarcador_pessoas::Pessoa>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Pessoa");
    // Empresa exists twice. Empresa3 and Empresa are those of Embarcador.Pessoas; the two lines
    // after them register Empresa4 and Empresa2 for the base contract Dominio.ObjetosDeValor. The
    // namespace argument is the only XML difference between the pairs.
    r.RegisterXSClass<embarcador_pessoas::Empresa3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Empresa3",
                                                    "Empresa");
    r.RegisterXSClass<embarcador_pessoas::Empresa>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Empresa");
    r.RegisterXSClass<objetos_de_valor::Empresa4>(Contrato("Dominio.ObjetosDeValor"), "Empresa4", "Empresa");
    r.RegisterXSClass<objetos_de_valor::Empresa2>(Contrato("Dominio.ObjetosDeValor"), "Empresa2", "Empresa");
    r.RegisterXSClass<embarcador_pessoas::DadosBancarios2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                           "DadosBancarios2", "DadosBancarios");
    r.RegisterXSClass<embarcador_pessoas::DadosBancarios>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                          "DadosBancarios");
    // The plain C++ name Filial does not belong to this contract. Embarcador.Filial has Filial4
    // and Filial2, while the base contract, registered next, has Filial3 and Filial.
    r.RegisterXSClass<embarcador_filial::Filial4>(Contrato("Dominio.ObjetosDeValor.Embarcador.Filial"), "Filial4",
                                                  "Filial");
    r.RegisterXSClass<embarcador_filial::Filial2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Filial"), "Filial2",
                                                  "Filial");
    r.RegisterXSClass<objetos_de_valor::Filial3>(Contrato("Dominio.ObjetosDeValor"), "Filial3", "Filial");
    r.RegisterXSClass<objetos_de_valor::Filial>(Contrato("Dominio.ObjetosDeValor"), "Filial");
    // The base contract Dominio.ObjetosDeValor has no further part to name the C++ namespace
    // after, so its classes live in objetos_de_valor. Its Motorista pair is Motorista5 and
    // Motorista2.
    r.RegisterXSClass<objetos_de_valor::Motorista5>(Contrato("Dominio.ObjetosDeValor"), "Motorista5", "Motorista");
    r.RegisterXSClass<objetos_de_valor::Motorista2>(Contrato("Dominio.ObjetosDeValor"), "Motorista2", "Motorista");
    r.RegisterXSClass<embarcador_localidade::Endereco2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                        "Endereco2", "Endereco");
    r.RegisterXSClass<embarcador_localidade::Endereco>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                       "Endereco");
    r.RegisterXSClass<embarcador_localidade::EnderecoDadosComplementares2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "EnderecoDadosComplementares2",
        "EnderecoDadosComplementares");
    r.RegisterXSClass<embarcador_localidade::EnderecoDadosComplementares>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "EnderecoDadosComplementares");
    // Localidade itself is in the base contract, although Endereco, Regiao and Pais around it
    // belong to Embarcador.Localidade. The word is a class name in the one case and a part of the
    // namespace in the other.
    r.RegisterXSClass<objetos_de_valor::Localidade2>(Contrato("Dominio.ObjetosDeValor"), "Localidade2", "Localidade");
    r.RegisterXSClass<objetos_de_valor::Localidade>(Contrato("Dominio.ObjetosDeValor"), "Localidade");
    r.RegisterXSClass<embarcador_localidade::Regiao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                      "Regiao2", "Regiao");
    r.RegisterXSClass<embarcador_localidade::Regiao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                     "Regiao");
    r.RegisterXSClass<embarcador_localidade::Pais2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "Pais2",
                                                    "Pais");
    r.RegisterXSClass<embarcador_localidade::Pais>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "Pais");
    r.RegisterXSClass<embarcador_logistica::Fronteira2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Logistica"),
                                                        "Fronteira2", "Fronteira");
    r.RegisterXSClass<embarcador_logistica::Fronteira>(Contrato("Dominio.ObjetosDeValor.Embarcador.Logistica"),
                                                       "Fronteira");
    // SubareaCliente is in Embarcador.Logistica, while the class that has a list with this item
    // name, Cliente2, is in the base contract.
    r.RegisterXSClass<embarcador_logistica::SubareaCliente2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Logistica"),
                                                             "SubareaCliente2", "SubareaCliente");
    r.RegisterXSClass<embarcador_logistica::SubareaCliente>(Contrato("Dominio.ObjetosDeValor.Embarcador.Logistica"),
                                                            "SubareaCliente");
    r.RegisterXSClass<embarcador_nfe::Canhoto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "Canhoto2",
                                                "Canhoto");
    r.RegisterXSClass<embarcador_nfe::Canhoto>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "Canhoto");
    r.RegisterXSClass<embarcador_cte::CTeAnulacao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "CTeAnulacao2",
                                                    "CTeAnulacao");
    r.RegisterXSClass<embarcador_cte::CTeAnulacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "CTeAnulacao");
    r.RegisterXSClass<embarcador_cte::CTeComplementar2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "CTeComplementar2", "CTeComplementar");
    r.RegisterXSClass<embarcador_cte::CTeComplementar>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "CTeComplementar");
    r.RegisterXSClass<embarcador_cte::CTeSubstituicao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "CTeSubstituicao2", "CTeSubstituicao");
    r.RegisterXSClass<embarcador_cte::CTeSubstituicao>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "CTeSubstituicao");
    r.RegisterXSClass<embarcador_cte::Duplicata2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "Duplicata2",
                                                  "Duplicata");
    r.RegisterXSClass<embarcador_cte::Duplicata>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "Duplicata");
    r.RegisterXSClass<embarcador_cte::InformacaoCarga2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "InformacaoCarga2", "InformacaoCarga");
    r.RegisterXSClass<embarcador_cte::InformacaoCarga>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "InformacaoCarga");
    // The classes for the individual modes are spread out: ModalDutoviario is in this function,
    // ModalRodoviario in WSCargasTypeRegistration5, and ModalAereo, ModalAquaviario,
    // ModalFerroviario and ModalMultimodal in WSCargasTypeRegistration6.
    r.RegisterXSClass<embarcador_cte::InformacaoModal2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "InformacaoModal2", "InformacaoModal");
    r.RegisterXSClass<embarcador_cte::InformacaoModal>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "InformacaoModal");
    // The innermost of three levels. CTe3 names the items of Containers ModalAquaviarioContainer,
    // and ModalAquaviarioContainer2 in turn names the items of its Documentos
    // ModalAquaviarioContainerDocumento. The levels are registered in three different functions.
    r.RegisterXSClass<embarcador_cte::ModalAquaviarioContainerDocumento2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalAquaviarioContainerDocumento2",
        "ModalAquaviarioContainerDocumento");
    r.RegisterXSClass<embarcador_cte::ModalAquaviarioContainerDocumento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalAquaviarioContainerDocumento");
    r.RegisterXSClass<embarcador_cte::ModalDutoviario2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "ModalDutoviario2", "ModalDutoviario");
    r.RegisterXSClass<embarcador_cte::ModalDutoviario>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "ModalDutoviario");
    // Both classes of this pair carry a number, 3 for the complex type and 2 for the element
    // class. The plain C++ name Observacao is the element class of Dominio.ObjetosDeValor.CTe,
    // whose complex type is Observacao4.
    r.RegisterXSClass<embarcador_cte::Observacao3>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "Observacao3",
                                                   "Observacao");
    r.RegisterXSClass<embarcador_cte::Observacao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "Observacao2",
                                                   "Observacao");
    // This pair differs from the Protocolos of Embarcador.Documentos in namespace alone. Its array
    // type is ArrayOfProtocolos2, registered in WSCargasTypeRegistration5.
    r.RegisterXSClass<webservice_carga::Protocolos4>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Protocolos4",
                                                     "Protocolos");
    r.RegisterXSClass<webservice_carga::Protocolos2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Protocolos2",
                                                     "Protocolos");
    // CargaPedidoProduto belongs to Embarcador.Carga but is the item name for Produtos on Pedido7
    // of WebService.Carga, so the list's holder and its items come from different contracts.
    r.RegisterXSClass<embarcador_carga::CargaPedidoProduto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                             "CargaPedidoProduto2", "CargaPedidoProduto");
    r.RegisterXSClass<embarcador_carga::CargaPedidoProduto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                            "CargaPedidoProduto");
    r.RegisterXSClass<embarcador_carga::PropostaComercial2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                            "PropostaComercial2", "PropostaComercial");
    r.RegisterXSClass<embarcador_carga::PropostaComercial>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                           "PropostaComercial");
    r.RegisterXSClass<embarcador_carga::CentroCusto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                      "CentroCusto2", "CentroCusto");
    r.RegisterXSClass<embarcador_carga::CentroCusto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                     "CentroCusto");
    r.RegisterXSClass<embarcador_carga::Distribuicao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                       "Distribuicao2", "Distribuicao");
    r.RegisterXSClass<embarcador_carga::Distribuicao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                      "Distribuicao");
    r.RegisterXSClass<webservice_carga::PostagemCorreios2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                           "PostagemCorreios2", "PostagemCorreios");
    r.RegisterXSClass<webservice_carga::PostagemCorreios>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                          "PostagemCorreios");
    r.RegisterXSClass<embarcador_frete::FreteRota2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"), "FreteRota2",
                                                    "FreteRota");
    r.RegisterXSClass<embarcador_frete::FreteRota>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"), "FreteRota");
    // The CTe of WebService.CTe. Its property names resemble those of CTe3 without being equal, so
    // item names cannot be carried over from there: CTe3 has Containers, this class Containeres.
    r.RegisterXSClass<webservice_cte::CTe4>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CTe4", "CTe");
    // The items are called Container here, against ModalAquaviarioContainer in CTe3's similar
    // list. Container is also the XML name of a class in Embarcador.Carga.
    r.RegisterExternalPropName<webservice_cte::CTe4>("Containeres", ItemArray("Container"));
    r.RegisterExternalPropName<webservice_cte::CTe4>("ContasContabeis", ItemArray("ContaContabil"));
    // The item name is the plural DocumentosCTe, since that is the XML name of the class itself.
    // Making it singular to fit the usual pattern would give a name under which no class is
    // registered here.
    r.RegisterExternalPropName<webservice_cte::CTe4>("Documentos", ItemArray("DocumentosCTe"));
    // The property is DocumentosAnterior, while its items are named CTeAnterior after the type
    // registered in WSCargasTypeRegistration6. CTe3's DocumentosAnteriores uses DocumentoAnterior
    // instead.
    r.RegisterExternalPropName<webservice_cte::CTe4>("DocumentosAnterior", ItemArray("CTeAnterior"));
    r.RegisterExternalPropName<webservice_cte::CTe4>("Motoristas", ItemArray("Motorista"));
    r.RegisterExternalPropName<webservice_cte::CTe4>("ObservacoesContribuinte", ItemArray("Observacao"));
    // An array of numbers: the items are elements called int, after the XML Schema type.
    // ProtocolosPedidos on Carregamento3 and ProtocoloCargasAgrupadas on AgrupamentoCarga2 use the
    // same item name.
    r.RegisterExternalPropName<webservice_cte::CTe4>("ProtocolosDePedidos", ItemArray("int"));
    // The element class keeps the plain C++ name CTe and needs no third argument. It gets no item
    // names of its own; those calls name the complex type CTe4.
    r.RegisterXSClass<webservice_cte::CTe>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CTe");
    // The class with the most array properties next to CTe3, eleven of them. They follow in the
    // same character order as the property tables, in which CNPJsDestinatariosNaoAutorizados and
    // CTes precede ChavesCTes because capitals sort before small letters.
    r.RegisterXSClass<webservice_carga::CargaIntegracao2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                          "CargaIntegracao2", "CargaIntegracao");
    // Two classes with different namespaces go by the XML name BlocoCarregamento, so this string
    // does not show which of them is meant.
    r.RegisterExternalPropName<webservice_carga::CargaIntegracao2>("BlocosCarregamento",
                                                                   ItemArray("BlocoCarregamento"));
    r.RegisterExternalPropName<webservice_carga::CargaIntegracao2>("CNPJsDestinatariosNaoAutorizados",
                                                                   ItemArray("string"));
    // CTes holds whole items named CTe, whereas ChavesCTes on the next line is a list of plain
    // strings. Only the item name reveals the difference here.
    r.RegisterExternalPropName<webservice_carga::CargaIntegracao2>("CTes", ItemArray("CTe"));
    r.RegisterExternalPropName<webservice_carga::CargaIntegracao2>("ChavesCTes", ItemArray("string"));
    // The items take the name of the enumeration DiaSemana. The matching array type is
    // ArrayOfDiaSemana in the enumerations' namespace, not in WebService.Carga.
    r.RegisterExternalPropName<webservice_carga::CargaIntegracao2>("DiasRestricaoEntrega", ItemArray("DiaSemana"));
    r.RegisterExternalPropName<webservice_carga::CargaIntegracao2>("Distribuicoes", ItemArray("Distribuicao"));
    r.RegisterExternalPropName<webservice_carga::CargaIntegracao2>("Lacres", ItemArray("string"));
    r.RegisterExternalPropName<webservice_carga::CargaIntegracao2>("Motoristas", ItemArray("Motorista"));
    r.RegisterExternalPropName<webservice_carga::CargaIntegracao2>("NotasFiscais", ItemArray("NotaFiscal"));
    // Here Produtos has items called Produto. The property of the same name on Pedido7 uses
    // CargaPedidoProduto, so the two classes are not interchangeable in this respect.
    r.RegisterExternalPropName<webservice_carga::CargaIntegracao2>("Produtos", ItemArray("Produto"));
    r.RegisterExternalPropName<webservice_carga::CargaIntegracao2>("Transbordo", ItemArray("Transbordo"));
    r.RegisterXSClass<webservice_carga::CargaIntegracao>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                         "CargaIntegracao");
    // The type name and the namespace together fill the line, so the arguments are wrapped; the
    // order is unchanged, with the C++ name before the XML name.
    r.RegisterXSClass<webservice_carga::BookingPortageRoutingInformation2>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "BookingPortageRoutingInformation2",
        "BookingPortageRoutingInformation");
    r.RegisterXSClass<webservice_carga::BookingPortageRoutingInformation>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "BookingPortageRoutingInformation");
}

// Starts with class pairs and ends with two arrays and a long run of enumerations, which continue
// the Embarcador.Enumeradores list of WSCargasTypeRegistration1. Enumerations used as array items,
// such as DiaSemana, are therefore entered after the array type that names them.
void WSCargasTypeRegistration4()
{
    auto r = Registro();
    r.RegisterXSClass<webservice_carga::BookingPortageFreight2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                                "BookingPortageFreight2", "BookingPortageFreight");
    r.RegisterXSClass<webservice_carga::BookingPortageFreight>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                               "BookingPortageFreight");
    r.RegisterXSClass<embarcador_pessoas::GrupoPessoa2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                        "GrupoPessoa2", "GrupoPessoa");
    // The property ends its first word in a plural and its second too, the item name is singular
    // in both: ModelosVeiculares becomes ModeloVeicular. ItemArray is given the full item name and
    // derives nothing from the property.
    r.RegisterExternalPropName<embarcador_pessoas::GrupoPessoa2>("ModelosVeiculares", ItemArray("ModeloVeicular"));
    // TiposOperacaoes has to be spelled exactly as the property of GrupoPessoa2 is. The string is
    // not checked by the compiler, so a tidier spelling here would no longer name that property.
    r.RegisterExternalPropName<embarcador_pessoas::GrupoPessoa2>("TiposOperacaoes", ItemArray("TipoOperacao"));
    r.RegisterXSClass<embarcador_pessoas::GrupoPessoa>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                       "GrupoPessoa");
    // This is a class of the Rest contract, with three array properties. Its lists refer to a
    // Motorista and a Pedido, names which several contracts share.
    r.RegisterXSClass<webservice_rest::DocumentoTransporte2>(Contrato("Dominio.ObjetosDeValor.WebService.Rest"),
                                                             "DocumentoTransporte2", "DocumentoTransporte");
    r.RegisterExternalPropName<webservice_rest::DocumentoTransporte2>("Lacres", ItemArray("string"));
    r.RegisterExternalPropName<webservice_rest::DocumentoTransporte2>("Motoristas", ItemArray("Motorista"));
    // The property is singular although it is an array, and the items have the same name, so a
    // Pedido element contains one Pedido element per entry.
    r.RegisterExternalPropName<webservice_rest::DocumentoTransporte2>("Pedido", ItemArray("Pedido"));
    r.RegisterXSClass<webservice_rest::DocumentoTransporte>(Contrato("Dominio.ObjetosDeValor.WebService.Rest"),
                                                            "DocumentoTransporte");
    // ComponenteAdicional is the item name for ComponentesAdicionais on FreteValor2. Componente,
    // registered right after, is a distinct class of the same contract and is not an alternative
    // name for it.
    r.RegisterXSClass<embarcador_frete::ComponenteAdicional2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"),
                                                              "ComponenteAdicional2", "ComponenteAdicional");
    r.RegisterXSClass<embarcador_frete::ComponenteAdicional>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"),
                                                             "ComponenteAdicional");
    r.RegisterXSClass<embarcador_frete::Componente2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"), "Componente2",
                                                     "Componente");
    r.RegisterXSClass<embarcador_frete::Componente>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"), "Componente");
    // Transbordo is an item name on three classes of WebService.Carga: Pedido7, CargaIntegracao2
    // and CargaAtualizacaoRolagem2. The type itself belongs to Embarcador.Carga, as does its
    // array.
    r.RegisterXSClass<embarcador_carga::Transbordo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Transbordo2",
                                                     "Transbordo");
    r.RegisterXSClass<embarcador_carga::Transbordo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Transbordo");
    r.RegisterXSClass<embarcador_carga::Porto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Porto2", "Porto");
    r.RegisterXSClass<embarcador_carga::Porto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Porto");
    r.RegisterXSClass<embarcador_carga::TerminalPorto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "TerminalPorto2", "TerminalPorto");
    r.RegisterXSClass<embarcador_carga::TerminalPorto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                       "TerminalPorto");
    r.RegisterXSClass<embarcador_carga::Navio2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Navio2", "Navio");
    r.RegisterXSClass<embarcador_carga::Navio>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Navio");
    // Container is the item name for Containeres on CTe4 and on NotaFiscal5. The container classes
    // of Embarcador.CTe, such as ModalAquaviarioContainer, are different types with longer names.
    r.RegisterXSClass<embarcador_carga::Container2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Container2",
                                                    "Container");
    r.RegisterXSClass<embarcador_carga::Container>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Container");
    r.RegisterXSClass<embarcador_carga::TipoContainer2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "TipoContainer2", "TipoContainer");
    r.RegisterXSClass<embarcador_carga::TipoContainer>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                       "TipoContainer");
    // Booking and the BookingStatus below it are the unqualified names of the group; the variants
    // for air and sea, BookingStatusAir and BookingStatusMaritme, are in WSCargasTypeRegistration2
    // as types of their own.
    r.RegisterXSClass<webservice_carga::Booking2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Booking2",
                                                  "Booking");
    r.RegisterXSClass<webservice_carga::Booking>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Booking");
    r.RegisterXSClass<webservice_carga::BookingStatus2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                        "BookingStatus2", "BookingStatus");
    r.RegisterXSClass<webservice_carga::BookingStatus>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                       "BookingStatus");
    r.RegisterXSClass<embarcador_carga::Anexo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Anexo2", "Anexo");
    r.RegisterXSClass<embarcador_carga::Anexo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Anexo");
    // MotoristaContato is the item name for ListaContatos on Motorista6. The property name shares
    // no stem with Motorista, so the link shows only in that call.
    r.RegisterXSClass<embarcador_carga::MotoristaContato2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                           "MotoristaContato2", "MotoristaContato");
    r.RegisterXSClass<embarcador_carga::MotoristaContato>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "MotoristaContato");
    // The type's XML name is the plural DocumentosCTe, and the array type follows it as
    // ArrayOfDocumentosCTe.
    r.RegisterXSClass<webservice_cte::DocumentosCTe2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                      "DocumentosCTe2", "DocumentosCTe");
    r.RegisterXSClass<webservice_cte::DocumentosCTe>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                     "DocumentosCTe");
    // The innermost type of a nested list: CTe4 has items named CTeAnterior, and CTeAnterior2 has
    // a property Notas with items named CTeAnteriorNota.
    r.RegisterXSClass<webservice_cte::CTeAnteriorNota2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                        "CTeAnteriorNota2", "CTeAnteriorNota");
    r.RegisterXSClass<webservice_cte::CTeAnteriorNota>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                       "CTeAnteriorNota");
    // The contract is Dominio.ObjetosDeValor.CTe, so the C++ namespace is plain cte. It is one of
    // three that end in CTe, next to embarcador_cte and webservice_cte, and a wrong pick still
    // compiles wherever both have a class of the given name.
    r.RegisterXSClass<cte::Observacao4>(Contrato("Dominio.ObjetosDeValor.CTe"), "Observacao4", "Observacao");
    r.RegisterXSClass<cte::Observacao>(Contrato("Dominio.ObjetosDeValor.CTe"), "Observacao");
    r.RegisterXSClass<embarcador_configuracaocontabil::ContaContabil2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"), "ContaContabil2", "ContaContabil");
    r.RegisterXSClass<embarcador_configuracaocontabil::ContaContabil>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"), "ContaContabil");
    // CentroResultado4 is the complex type of ConfiguracaoContabil and CentroResultado2 its
    // element class. The pair of Embarcador.Financeiro, with 3 and no number, stands in
    // WSCargasTypeRegistration2.
    r.RegisterXSClass<embarcador_configuracaocontabil::CentroResultado4>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"), "CentroResultado4", "CentroResultado");
    r.RegisterXSClass<embarcador_configuracaocontabil::CentroResultado2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"), "CentroResultado2", "CentroResultado");
    // The Balsa, Ferrovia and container document types that follow are item types. The classes
    // that hold their lists, ModalAquaviario2, ModalFerroviario2 and ModalMultimodalContainer2,
    // come two functions later.
    r.RegisterXSClass<embarcador_cte::ModalAquaviarioBalsa2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                             "ModalAquaviarioBalsa2", "ModalAquaviarioBalsa");
    r.RegisterXSClass<embarcador_cte::ModalAquaviarioBalsa>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                            "ModalAquaviarioBalsa");
    r.RegisterXSClass<embarcador_cte::ModalFerroviarioFerrovia2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalFerroviarioFerrovia2", "ModalFerroviarioFerrovia");
    r.RegisterXSClass<embarcador_cte::ModalFerroviarioFerrovia>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                "ModalFerroviarioFerrovia");
    // This parallels ModalAquaviarioContainerDocumento for the other kind of container class. Both
    // are items of a property called Documentos, so the item name depends on which container class
    // holds the list.
    r.RegisterXSClass<embarcador_cte::ModalMultimodalContainerDocumento2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalMultimodalContainerDocumento2",
        "ModalMultimodalContainerDocumento");
    r.RegisterXSClass<embarcador_cte::ModalMultimodalContainerDocumento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalMultimodalContainerDocumento");
    r.RegisterXSClass<embarcador_cte::NFe2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "NFe2", "NFe");
    r.RegisterXSClass<embarcador_cte::NFe>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "NFe");
    r.RegisterXSClass<embarcador_cte::OutroDocumento2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "OutroDocumento2", "OutroDocumento");
    r.RegisterXSClass<embarcador_cte::OutroDocumento>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                      "OutroDocumento");
    // DocumentoAnterior and the DocumentoAnteriorPapel below are separate types with separate
    // lists on CTe3. One name is the start of the other, so a text search for the first finds
    // both.
    r.RegisterXSClass<embarcador_cte::DocumentoAnterior2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                          "DocumentoAnterior2", "DocumentoAnterior");
    r.RegisterXSClass<embarcador_cte::DocumentoAnterior>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                         "DocumentoAnterior");
    r.RegisterXSClass<embarcador_cte::DocumentoAnteriorPapel2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                               "DocumentoAnteriorPapel2", "DocumentoAnteriorPapel");
    r.RegisterXSClass<embarcador_cte::DocumentoAnteriorPapel>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                              "DocumentoAnteriorPapel");
    // The Produto of Embarcador.Pedido. EncaixeRetira has its own, Produto4 and Produto2,
    // registered in WSCargasTypeRegistration6; there the class ending in 2 is the element class.
    r.RegisterXSClass<embarcador_pedido::Produto3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "Produto3",
                                                   "Produto");
    // The item name equals the property name because the class is itself called Filiais.
    // Organizacao on the next line repeats its name for a different reason: there the property is
    // singular.
    r.RegisterExternalPropName<embarcador_pedido::Produto3>("Filiais", ItemArray("Filiais"));
    r.RegisterExternalPropName<embarcador_pedido::Produto3>("Organizacao", ItemArray("Organizacao"));
    // Property and item differ in the middle of the name, Divisoes against Divisao, not at its
    // end. Stripping a final s would therefore not yield the item name.
    r.RegisterExternalPropName<embarcador_pedido::Produto3>("ProdutoDivisoesCapacidade",
                                                            ItemArray("ProdutoDivisaoCapacidade"));
    // The items are Lote, not ProdutoLote: the name comes from the type of Embarcador.NFe, and the
    // property adds a prefix that the type does not have.
    r.RegisterExternalPropName<embarcador_pedido::Produto3>("ProdutoLotes", ItemArray("Lote"));
    r.RegisterXSClass<embarcador_pedido::Produto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "Produto");
    // The third Motorista array, for the base contract. Its number 3 matches neither Motorista5
    // nor Motorista2, the classes of the same contract.
    r.RegisterXSInfo<objetos_de_valor::ArrayOfMotorista3>(Contrato("Dominio.ObjetosDeValor"), "ArrayOfMotorista3",
                                                          "ArrayOfMotorista");
    r.RegisterXSInfo<embarcador_logistica::ArrayOfSubareaCliente>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Logistica"), "ArrayOfSubareaCliente");
    r.RegisterXSInfo<embarcador_enumeradores::EstadoCivil>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "EstadoCivil");
    // The item type behind ArrayOfDiaSemana, which WSCargasTypeRegistration1 has already entered.
    // An array type and its item type are separate entries, and either can come first.
    r.RegisterXSInfo<embarcador_enumeradores::DiaSemana>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                         "DiaSemana");
    r.RegisterXSInfo<embarcador_enumeradores::TipoFilial>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                          "TipoFilial");
    r.RegisterXSInfo<embarcador_enumeradores::TipoFavorecidoCIOT>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoFavorecidoCIOT");
    r.RegisterXSInfo<embarcador_enumeradores::TipoEmissaoCTeDocumentos>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoEmissaoCTeDocumentos");
    r.RegisterXSInfo<embarcador_enumeradores::RegimeTributario>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "RegimeTributario");
    r.RegisterXSInfo<embarcador_enumeradores::Escolaridade>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                            "Escolaridade");
    r.RegisterXSInfo<embarcador_enumeradores::TipoContaBanco>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoContaBanco");
    r.RegisterXSInfo<embarcador_enumeradores::TipoPagamentoCIOT>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPagamentoCIOT");
    r.RegisterXSInfo<embarcador_enumeradores::ParametroRateioFormula>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ParametroRateioFormula");
    r.RegisterXSInfo<embarcador_enumeradores::TipoCobrancaMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoCobrancaMultimodal");
    // Several names here end in Multimodal and differ by one word: ModalPropostaMultimodal,
    // TipoPropostaMultimodal, TipoServicoMultimodal and TipoCobrancaMultimodal are four separate
    // enumerations. Compare the whole name before reusing an entry.
    r.RegisterXSInfo<embarcador_enumeradores::ModalPropostaMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ModalPropostaMultimodal");
    // The name ends in Carga and sits among enumerations. It is not the class ModeloVeicular of
    // Embarcador.Carga, which is registered as a class pair in WSCargasTypeRegistration6.
    r.RegisterXSInfo<embarcador_enumeradores::TipoModeloVeicularCarga>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoModeloVeicularCarga");
    r.RegisterXSInfo<embarcador_enumeradores::IndicadorIE>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "IndicadorIE");
    r.RegisterXSInfo<embarcador_enumeradores::TipoServicoMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoServicoMultimodal");
    r.RegisterXSInfo<embarcador_enumeradores::TipoPropostaMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPropostaMultimodal");
    r.RegisterXSInfo<embarcador_enumeradores::IndicativoColetaEntrega>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "IndicativoColetaEntrega");
    r.RegisterXSInfo<embarcador_enumeradores::TipoComercial>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                             "TipoComercial");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoRetornoFreteRota>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoRetornoFreteRota");
    r.RegisterXSInfo<embarcador_enumeradores::TipoCanhoto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "TipoCanhoto");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoDigitalizacaoCanhoto>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoDigitalizacaoCanhoto");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoCanhoto>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoCanhoto");
    r.RegisterXSInfo<embarcador_enumeradores::FretePrepaid>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                            "FretePrepaid");
    r.RegisterXSInfo<embarcador_enumeradores::TipoTrafego>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "TipoTrafego");
    r.RegisterXSInfo<embarcador_enumeradores::FerroviaResponsavel>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "FerroviaResponsavel");
    r.RegisterXSInfo<embarcador_enumeradores::InformacaoManuseio>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "InformacaoManuseio");
    r.RegisterXSInfo<embarcador_enumeradores::UnidadeDeMedidaCTeAereo>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "UnidadeDeMedidaCTeAereo");
    r.RegisterXSInfo<embarcador_enumeradores::TipoOutroDocumento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoOutroDocumento");
    // ModeloNotaFiscal is an enumeration and takes one entry; the classes with NotaFiscal in their
    // name are registered with RegisterXSClass, in pairs.
    r.RegisterXSInfo<embarcador_enumeradores::ModeloNotaFiscal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ModeloNotaFiscal");
    r.RegisterXSInfo<embarcador_enumeradores::ClassificacaoNFe>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ClassificacaoNFe");
    r.RegisterXSInfo<embarcador_enumeradores::TipoIMO>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                       "TipoIMO");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoTrackingDocumentacao>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoTrackingDocumentacao");
    r.RegisterXSInfo<embarcador_enumeradores::TipoProbe>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                         "TipoProbe");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoAlteracaoPedido>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoAlteracaoPedido");
    // Although its name begins with Retorno, this is an enumeration. The reply type built around
    // the same name is RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX in
    // WSCargasTypeRegistration7, where the word therefore appears twice.
    r.RegisterXSInfo<embarcador_enumeradores::RetornoSolicitacaoCancelamento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "RetornoSolicitacaoCancelamento");
    r.RegisterXSInfo<embarcador_enumeradores::TipoTrackingDocumentacao>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoTrackingDocumentacao");
    r.RegisterXSInfo<embarcador_enumeradores::TipoPedido>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                          "TipoPedido");
    r.RegisterXSInfo<embarcador_enumeradores::PagamentoMaritimo>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "PagamentoMaritimo");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoNFeSefaz>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoNFeSefaz");
    r.RegisterXSInfo<embarcador_enumeradores::ModalidadePagamentoFrete>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ModalidadePagamentoFrete");
    r.RegisterXSInfo<embarcador_enumeradores::TipoCalculoCargaFracionada>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoCalculoCargaFracionada");
    r.RegisterXSInfo<embarcador_enumeradores::StatusPedidoEmbarcador>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "StatusPedidoEmbarcador");
}

// Opens with the last enumeration and the arrays of the CTe contracts, then registers class pairs
// whose complex types often have lists. Most item names refer to types from other functions, so
// both ends have to be kept in step when a name changes.
void WSCargasTypeRegistration5()
{
    auto r = Registro();
    // The one enumeration of Embarcador.Enumeradores that this function registers; the rest are in
    // WSCargasTypeRegistration1 and WSCargasTypeRegistration4.
    r.RegisterXSInfo<embarcador_enumeradores::StatusEXP>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                         "StatusEXP");
    // The arrays of Embarcador.CTe and those of WebService.CTe are mixed in this run. The contract
    // string has to be read on each line, as the type names alone, such as CTe or Observacao,
    // occur in more than one contract.
    r.RegisterXSInfo<embarcador_cte::ArrayOfDocumentoAnteriorPapel>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                    "ArrayOfDocumentoAnteriorPapel");
    r.RegisterXSInfo<embarcador_cte::ArrayOfDocumentoAnterior>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                               "ArrayOfDocumentoAnterior");
    r.RegisterXSInfo<embarcador_cte::ArrayOfModalAquaviarioContainer>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                      "ArrayOfModalAquaviarioContainer");
    r.RegisterXSInfo<embarcador_cte::ArrayOfSeguro>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ArrayOfSeguro");
    r.RegisterXSInfo<embarcador_cte::ArrayOfQuantidadeCarga>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                             "ArrayOfQuantidadeCarga");
    r.RegisterXSInfo<embarcador_cte::ArrayOfProdutoPerigoso>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                             "ArrayOfProdutoPerigoso");
    r.RegisterXSInfo<embarcador_cte::ArrayOfModalAquaviarioContainerDocumento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ArrayOfModalAquaviarioContainerDocumento");
    r.RegisterXSInfo<embarcador_cte::ArrayOfOutroDocumento>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                            "ArrayOfOutroDocumento");
    r.RegisterXSInfo<embarcador_cte::ArrayOfNFe>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ArrayOfNFe");
    r.RegisterXSInfo<embarcador_cte::ArrayOfObservacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "ArrayOfObservacao");
    // The third array with the XML name ArrayOfNotaFiscal. Its contract is Embarcador.CTe, where
    // the list property is NotasFiscais on CTe3.
    r.RegisterXSInfo<embarcador_cte::ArrayOfNotaFiscal3>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                         "ArrayOfNotaFiscal3", "ArrayOfNotaFiscal");
    r.RegisterXSInfo<embarcador_cte::ArrayOfCTe>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ArrayOfCTe");
    r.RegisterXSInfo<embarcador_configuracaocontabil::ArrayOfContaContabil>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"), "ArrayOfContaContabil");
    // The contract Dominio.ObjetosDeValor.CTe has neither Embarcador nor WebService in it. Its
    // array needs the number 2 because embarcador_cte uses the plain name ArrayOfObservacao.
    r.RegisterXSInfo<cte::ArrayOfObservacao2>(Contrato("Dominio.ObjetosDeValor.CTe"), "ArrayOfObservacao2",
                                              "ArrayOfObservacao");
    r.RegisterXSInfo<webservice_cte::ArrayOfCTeAnteriorNota>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                             "ArrayOfCTeAnteriorNota");
    // ArrayOfCTe2 is the CTe list of WebService.CTe. The plain ArrayOfCTe a few lines above is
    // that of Embarcador.CTe, whose item class is CTe3 in C++.
    r.RegisterXSInfo<webservice_cte::ArrayOfCTe2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "ArrayOfCTe2",
                                                  "ArrayOfCTe");
    r.RegisterXSInfo<webservice_cte::ArrayOfCTeAnterior>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                         "ArrayOfCTeAnterior");
    r.RegisterXSInfo<webservice_cte::ArrayOfDocumentosCTe>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"),
                                                           "ArrayOfDocumentosCTe");
    r.RegisterXSInfo<webservice_carga::ArrayOfPostagemCorreios>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                                "ArrayOfPostagemCorreios");
    // The list type for the Protocolos of WebService.Carga. The reply
    // RetornoOfArrayOfProtocolosVQbIXuKl2 in WSCargasTypeRegistration7 names its items Protocolos
    // too.
    r.RegisterXSInfo<webservice_carga::ArrayOfProtocolos2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                           "ArrayOfProtocolos2", "ArrayOfProtocolos");
    r.RegisterXSInfo<embarcador_cte::ArrayOfModalMultimodalContainer>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                      "ArrayOfModalMultimodalContainer");
    r.RegisterXSInfo<embarcador_cte::ArrayOfModalMultimodalContainerDocumento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ArrayOfModalMultimodalContainerDocumento");
    r.RegisterXSInfo<embarcador_cte::ArrayOfModalFerroviarioFerrovia>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                      "ArrayOfModalFerroviarioFerrovia");
    r.RegisterXSInfo<embarcador_cte::ArrayOfModalAereoManuseio>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                "ArrayOfModalAereoManuseio");
    r.RegisterXSInfo<embarcador_cte::ArrayOfModalAquaviarioBalsa>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                  "ArrayOfModalAquaviarioBalsa");
    // The property table of this class is built in WSCargasProdutosPedidos.cpp, and this is the
    // one class of that set which has an item name to register.
    r.RegisterXSClass<embarcador_carga::TipoCargaEmbarcador2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                              "TipoCargaEmbarcador2", "TipoCargaEmbarcador");
    // The property's table entry says that the list may be nil, this call what its items are
    // called. The two statements are independent, so a renamed property has to be changed in both
    // places.
    r.RegisterExternalPropName<embarcador_carga::TipoCargaEmbarcador2>("CNPJsDoTipoCargaNoEmbarcador",
                                                                       ItemArray("string"));
    r.RegisterXSClass<embarcador_carga::TipoCargaEmbarcador>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                             "TipoCargaEmbarcador");
    // CargaIntegracaoCompleta is a class apart from CargaIntegracao. Its list Pedidos has items
    // named Pedido, a name which four contracts use.
    r.RegisterXSClass<webservice_carga::CargaIntegracaoCompleta2>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "CargaIntegracaoCompleta2", "CargaIntegracaoCompleta");
    r.RegisterExternalPropName<webservice_carga::CargaIntegracaoCompleta2>("Pedidos", ItemArray("Pedido"));
    r.RegisterXSClass<webservice_carga::CargaIntegracaoCompleta>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                                 "CargaIntegracaoCompleta");
    // In Carga.Resumo the complex type is Carga3 and the element class Carga. In WebService.Carga,
    // further down, they are Carga4 and Carga2, so a C++ reference to Carga has to be read
    // together with its namespace.
    r.RegisterXSClass<webservice_carga_resumo::Carga3>(Contrato("Dominio.ObjetosDeValor.WebService.Carga.Resumo"),
                                                       "Carga3", "Carga");
    r.RegisterExternalPropName<webservice_carga_resumo::Carga3>("Pedidos", ItemArray("Pedido"));
    r.RegisterXSClass<webservice_carga_resumo::Carga>(Contrato("Dominio.ObjetosDeValor.WebService.Carga.Resumo"),
                                                      "Carga");
    r.RegisterXSClass<webservice_carga_resumo::Pedido6>(Contrato("Dominio.ObjetosDeValor.WebService.Carga.Resumo"),
                                                        "Pedido6", "Pedido");
    // CTe and NFSe are property names here, and the items of both are called Documento. The CTe of
    // this class is thus a list of summary documents, not of the CTe type that WebService.CTe
    // defines.
    r.RegisterExternalPropName<webservice_carga_resumo::Pedido6>("CTe", ItemArray("Documento"));
    r.RegisterExternalPropName<webservice_carga_resumo::Pedido6>("NFSe", ItemArray("Documento"));
    r.RegisterXSClass<webservice_carga_resumo::Pedido2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga.Resumo"),
                                                        "Pedido2", "Pedido");
    // The Rest contract's vehicle. As in Embarcador.Frota, the items of Reboques carry the owning
    // class's XML name, here with Veiculo3 as the complex type.
    r.RegisterXSClass<webservice_rest::Veiculo3>(Contrato("Dominio.ObjetosDeValor.WebService.Rest"), "Veiculo3",
                                                 "Veiculo");
    r.RegisterExternalPropName<webservice_rest::Veiculo3>("Reboques", ItemArray("Veiculo"));
    r.RegisterXSClass<webservice_rest::Veiculo>(Contrato("Dominio.ObjetosDeValor.WebService.Rest"), "Veiculo");
    r.RegisterXSClass<rest_cliente::Pedido5>(RestClienteNamespace(), "Pedido5", "Pedido");
    // Property and item are both called Stage, which gives a Stage element for the list with a
    // Stage element for each entry inside.
    r.RegisterExternalPropName<rest_cliente::Pedido5>("Stage", ItemArray("Stage"));
    r.RegisterXSClass<rest_cliente::Pedido>(RestClienteNamespace(), "Pedido");
    r.RegisterXSClass<webservice_carga_agrupamento::Agrupador2>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"), "Agrupador2", "Agrupador");
    // The items are PedidoAgrupamento, not Pedido as for the property Pedidos on Carga3, Carga4
    // and CargaIntegracaoCompleta2. The property name alone is no guide to the item name.
    r.RegisterExternalPropName<webservice_carga_agrupamento::Agrupador2>("Pedidos", ItemArray("PedidoAgrupamento"));
    // Roteirizacao names the property, the item and the class, which is why nothing in this line
    // shows that a list is meant except ItemArray.
    r.RegisterExternalPropName<webservice_carga_agrupamento::Agrupador2>("Roteirizacao", ItemArray("Roteirizacao"));
    r.RegisterXSClass<webservice_carga_agrupamento::Agrupador>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"), "Agrupador");
    r.RegisterXSClass<webservice_carga_agrupamento::PedidoAgrupamento2>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"), "PedidoAgrupamento2", "PedidoAgrupamento");
    // The property here is spelled NotasFiscal, while other classes have NotasFiscais. The string
    // has to follow the property of PedidoAgrupamento2, whatever the spelling elsewhere.
    r.RegisterExternalPropName<webservice_carga_agrupamento::PedidoAgrupamento2>("NotasFiscal",
                                                                                 ItemArray("NotaFiscal"));
    r.RegisterXSClass<webservice_carga_agrupamento::PedidoAgrupamento>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"), "PedidoAgrupamento");
    r.RegisterXSClass<embarcador_pedido::BlocosPedidosCarregamento2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "BlocosPedidosCarregamento2",
        "BlocosPedidosCarregamento");
    // The holder is BlocosPedidosCarregamento2, its list BlocosCarregamento and an item
    // BlocoCarregamento: three similar names for three levels. One level further up, Carregamento3
    // has a list whose items are BlocosPedidosCarregamento.
    r.RegisterExternalPropName<embarcador_pedido::BlocosPedidosCarregamento2>("BlocosCarregamento",
                                                                              ItemArray("BlocoCarregamento"));
    r.RegisterXSClass<embarcador_pedido::BlocosPedidosCarregamento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "BlocosPedidosCarregamento");
    r.RegisterXSClass<webservice_cargacancelamento::EnvioCancelamentoCarga2>(
        Contrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento"), "EnvioCancelamentoCarga2",
        "EnvioCancelamentoCarga");
    // AverbacaoCTes has its first word in the singular, and its items have the much longer name
    // EnvioCancelamentoAverbacaoCTe. The two lists of this class differ in item type, so swapping
    // the strings would label the items of one as those of the other.
    r.RegisterExternalPropName<webservice_cargacancelamento::EnvioCancelamentoCarga2>(
        "AverbacaoCTes", ItemArray("EnvioCancelamentoAverbacaoCTe"));
    r.RegisterExternalPropName<webservice_cargacancelamento::EnvioCancelamentoCarga2>(
        "CTes", ItemArray("EnvioCancelamentoCTe"));
    r.RegisterXSClass<webservice_cargacancelamento::EnvioCancelamentoCarga>(
        Contrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento"), "EnvioCancelamentoCarga");
    r.RegisterXSClass<webservice_carga::CargaAgrupadaAguardandoIntegracao2>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "CargaAgrupadaAguardandoIntegracao2",
        "CargaAgrupadaAguardandoIntegracao");
    // The child entries have a type of their own, CargaFilhaAguardandoIntegracao, so the grouped
    // class does not contain itself.
    r.RegisterExternalPropName<webservice_carga::CargaAgrupadaAguardandoIntegracao2>(
        "CargasFilhas", ItemArray("CargaFilhaAguardandoIntegracao"));
    r.RegisterXSClass<webservice_carga::CargaAgrupadaAguardandoIntegracao>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "CargaAgrupadaAguardandoIntegracao");
    r.RegisterXSClass<webservice_carga::Carga4>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Carga4", "Carga");
    // Four item names in this file read Motorista on classes of WebService.Carga or nearby
    // contracts, but three contracts define a class with that XML name. The string fixes the
    // element name and leaves open which class stands behind it.
    r.RegisterExternalPropName<webservice_carga::Carga4>("Motoristas", ItemArray("Motorista"));
    r.RegisterExternalPropName<webservice_carga::Carga4>("Pedidos", ItemArray("Pedido"));
    r.RegisterXSClass<webservice_carga::Carga2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Carga2", "Carga");
    // The NotaFiscal of WebService.Carga. NotaFiscal5 with NotaFiscal2 in Embarcador.NFe and
    // NotaFiscal6 with NotaFiscal3 in Embarcador.CTe are the other two pairs of that XML name.
    r.RegisterXSClass<webservice_carga::NotaFiscal4>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "NotaFiscal4",
                                                     "NotaFiscal");
    r.RegisterExternalPropName<webservice_carga::NotaFiscal4>("Produtos", ItemArray("Produto"));
    r.RegisterXSClass<webservice_carga::NotaFiscal>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "NotaFiscal");
    r.RegisterXSClass<objetos_de_valor::Cliente2>(Contrato("Dominio.ObjetosDeValor"), "Cliente2", "Cliente");
    // anyType is XML Schema's most general type, so the item name says nothing about what an entry
    // of Cidades contains. ArrayOfanyType in WSCargasTypeRegistration2 is the array type of that
    // name.
    r.RegisterExternalPropName<objetos_de_valor::Cliente2>("Cidades", ItemArray("anyType"));
    // The property drops the second half of the type's name: Subareas holds items named
    // SubareaCliente, from Embarcador.Logistica.
    r.RegisterExternalPropName<objetos_de_valor::Cliente2>("Subareas", ItemArray("SubareaCliente"));
    r.RegisterXSClass<objetos_de_valor::Cliente>(Contrato("Dominio.ObjetosDeValor"), "Cliente");
    r.RegisterXSClass<embarcador_nfe::NotaFiscal5>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "NotaFiscal5",
                                                   "NotaFiscal");
    // The list is spelled Containeres as on CTe4, and its items are Container as well. Produtos
    // and Volumes follow the simple pattern of plural property and singular item.
    r.RegisterExternalPropName<embarcador_nfe::NotaFiscal5>("Containeres", ItemArray("Container"));
    r.RegisterExternalPropName<embarcador_nfe::NotaFiscal5>("Produtos", ItemArray("Produto"));
    r.RegisterExternalPropName<embarcador_nfe::NotaFiscal5>("Volumes", ItemArray("Volume"));
    r.RegisterXSClass<embarcador_nfe::NotaFiscal2>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "NotaFiscal2",
                                                   "NotaFiscal");
    r.RegisterXSClass<embarcador_cte::ModalRodoviario2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "ModalRodoviario2", "ModalRodoviario");
    // Of the classes for the individual modes, this one refers to drivers and vehicles, names
    // which also exist in the Rest contract and elsewhere. The namespace given above for
    // ModalRodoviario2 does not apply to its items.
    r.RegisterExternalPropName<embarcador_cte::ModalRodoviario2>("Motoristas", ItemArray("Motorista"));
    r.RegisterExternalPropName<embarcador_cte::ModalRodoviario2>("Veiculos", ItemArray("Veiculo"));
    r.RegisterXSClass<embarcador_cte::ModalRodoviario>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "ModalRodoviario");
    // Carregamento3 and Carregamento2 are the pair of Embarcador.Carga. EncaixeRetira has
    // Carregamento4 and Carregamento, registered at the end of WSCargasTypeRegistration7, so the
    // plain C++ name belongs to that other contract.
    r.RegisterXSClass<embarcador_carga::Carregamento3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                       "Carregamento3", "Carregamento");
    // The item name is the same plural as the property, because the class is called
    // BlocosPedidosCarregamento. The list of single blocks is one level deeper, on that class.
    r.RegisterExternalPropName<embarcador_carga::Carregamento3>("BlocosPedidosCarregamento",
                                                                ItemArray("BlocosPedidosCarregamento"));
    // A list of numbers, not of Pedido objects, as the item name int shows.
    r.RegisterExternalPropName<embarcador_carga::Carregamento3>("ProtocolosPedidos", ItemArray("int"));
    r.RegisterXSClass<embarcador_carga::Carregamento2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                       "Carregamento2", "Carregamento");
    r.RegisterXSClass<embarcador_cte::QuantidadeCarga2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "QuantidadeCarga2", "QuantidadeCarga");
    r.RegisterXSClass<embarcador_cte::QuantidadeCarga>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "QuantidadeCarga");
    // Here UnidadeMedida is a class with a complex type and an element class. The enumeration of
    // the same XML name is UnidadeMedida2 in Dominio.Enumeradores, which explains why the complex
    // type has the number 3.
    r.RegisterXSClass<embarcador_cte::UnidadeMedida3>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                      "UnidadeMedida3", "UnidadeMedida");
    r.RegisterXSClass<embarcador_cte::UnidadeMedida>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                     "UnidadeMedida");
    r.RegisterXSClass<embarcador_cte::ProdutoPerigoso2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "ProdutoPerigoso2", "ProdutoPerigoso");
    r.RegisterXSClass<embarcador_cte::ProdutoPerigoso>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "ProdutoPerigoso");
    r.RegisterXSClass<embarcador_cte::Seguro2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "Seguro2", "Seguro");
    r.RegisterXSClass<embarcador_cte::Seguro>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "Seguro");
    r.RegisterXSClass<embarcador_carga::TipoDetalhe2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                      "TipoDetalhe2", "TipoDetalhe");
    r.RegisterXSClass<embarcador_carga::TipoDetalhe>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                     "TipoDetalhe");
    r.RegisterXSClass<embarcador_carga::FaixaTemperatura2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                           "FaixaTemperatura2", "FaixaTemperatura");
    r.RegisterXSClass<embarcador_carga::FaixaTemperatura>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "FaixaTemperatura");
    r.RegisterXSClass<embarcador_carga::EmpresaResponsavel2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                             "EmpresaResponsavel2", "EmpresaResponsavel");
    r.RegisterXSClass<embarcador_carga::EmpresaResponsavel>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                            "EmpresaResponsavel");
    r.RegisterXSClass<embarcador_carga::Doca2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Doca2", "Doca");
    r.RegisterXSClass<embarcador_carga::Doca>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Doca");
    // BlocoCarregamento4 and BlocoCarregamento2 belong to Embarcador.Carga; the array to go with
    // them is ArrayOfBlocoCarregamento2. The pair of the MontagemCarga contract has the numbers 3
    // and none.
    r.RegisterXSClass<embarcador_carga::BlocoCarregamento4>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                            "BlocoCarregamento4", "BlocoCarregamento");
    r.RegisterXSClass<embarcador_carga::BlocoCarregamento2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                            "BlocoCarregamento2", "BlocoCarregamento");
    r.RegisterXSClass<embarcador_pedido::Deposito2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "Deposito2",
                                                    "Deposito");
    r.RegisterXSClass<embarcador_pedido::Deposito>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "Deposito");
    r.RegisterXSClass<embarcador_carga::Averbacao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Averbacao2",
                                                    "Averbacao");
    r.RegisterXSClass<embarcador_carga::Averbacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Averbacao");
    // The item type for Aprovadores on FreteNegociado2, which comes in WSCargasTypeRegistration6.
    // Its name repeats the holder's name as a prefix, whereas the property does not.
    r.RegisterXSClass<embarcador_carga::FreteNegociadoAprovador2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "FreteNegociadoAprovador2", "FreteNegociadoAprovador");
    r.RegisterXSClass<embarcador_carga::FreteNegociadoAprovador>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                                 "FreteNegociadoAprovador");
    r.RegisterXSClass<embarcador_carga::Funcionario2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                      "Funcionario2", "Funcionario");
    r.RegisterXSClass<embarcador_carga::Funcionario>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                     "Funcionario");
    r.RegisterXSClass<embarcador_usuarios::PerfilAcesso2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Usuarios"),
                                                          "PerfilAcesso2", "PerfilAcesso");
    r.RegisterXSClass<embarcador_usuarios::PerfilAcesso>(Contrato("Dominio.ObjetosDeValor.Embarcador.Usuarios"),
                                                         "PerfilAcesso");
    r.RegisterXSClass<embarcador_carga::Schedule2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Schedule2",
                                                   "Schedule");
    r.RegisterXSClass<embarcador_carga::Schedule>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Schedule");
    r.RegisterXSClass<embarcador_carga::TipoOperacao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                       "TipoOperacao2", "TipoOperacao");
    // Both lists of this class hold strings. CNPJsDestinatariosNaoAutorizados occurs under the
    // same name on Pedido7 and CargaIntegracao2, and needs its own call on each, since an item
    // name is bound to one class and one property.
    r.RegisterExternalPropName<embarcador_carga::TipoOperacao2>("CNPJsDaOperacao", ItemArray("string"));
    r.RegisterExternalPropName<embarcador_carga::TipoOperacao2>("CNPJsDestinatariosNaoAutorizados",
                                                                ItemArray("string"));
    r.RegisterXSClass<embarcador_carga::TipoOperacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                      "TipoOperacao");
    // This is the item type for DivisaoCapacidade on ModeloVeicular2. ProdutoDivisaoCapacidade of
    // Embarcador.Pedido is a different class that serves Produto3.
    r.RegisterXSClass<embarcador_carga::DivisaoCapacidadeModeloVeicular2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "DivisaoCapacidadeModeloVeicular2",
        "DivisaoCapacidadeModeloVeicular");
    r.RegisterXSClass<embarcador_carga::DivisaoCapacidadeModeloVeicular>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "DivisaoCapacidadeModeloVeicular");
    // UnidadeDeMedida, with De in the middle, is a class of Embarcador.Carga. UnidadeMedida
    // without it is the name used in Embarcador.CTe and Dominio.Enumeradores.
    r.RegisterXSClass<embarcador_carga::UnidadeDeMedida2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "UnidadeDeMedida2", "UnidadeDeMedida");
    r.RegisterXSClass<embarcador_carga::UnidadeDeMedida>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                         "UnidadeDeMedida");
    // The third Motorista pair, numbered 6 and 3. It is the one with lists of its own; the pairs
    // of the Rest and base contracts have no item names registered.
    r.RegisterXSClass<embarcador_carga::Motorista6>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Motorista6",
                                                    "Motorista");
    r.RegisterExternalPropName<embarcador_carga::Motorista6>("ListaContatos", ItemArray("MotoristaContato"));
    // The prefix Lista belongs to the property alone. The items are DadosBancarios, a plural that
    // is the class's own name in Embarcador.Pessoas.
    r.RegisterExternalPropName<embarcador_carga::Motorista6>("ListaDadosBancarios", ItemArray("DadosBancarios"));
    r.RegisterXSClass<embarcador_carga::Motorista3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Motorista3",
                                                    "Motorista");
    r.RegisterXSClass<embarcador_cte::ModalAereoManuseio2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                           "ModalAereoManuseio2", "ModalAereoManuseio");
    r.RegisterXSClass<embarcador_cte::ModalAereoManuseio>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                          "ModalAereoManuseio");
}

// Registers mostly holders of lists whose item types came earlier, followed by the paged results
// and the first replies of diz_webservice. The reply types continue in WSCargasTypeRegistration7.
void WSCargasTypeRegistration6()
{
    auto r = Registro();
    // Both calls of this pair need the last argument, since neither NotaFiscal6 nor NotaFiscal3 is
    // the XML name. The plain C++ name NotaFiscal is the element class of WebService.Carga.
    r.RegisterXSClass<embarcador_cte::NotaFiscal6>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "NotaFiscal6",
                                                   "NotaFiscal");
    r.RegisterXSClass<embarcador_cte::NotaFiscal3>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "NotaFiscal3",
                                                   "NotaFiscal");
    r.RegisterXSInfo<embarcador_frete::ArrayOfComponenteAdicional>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"),
                                                                   "ArrayOfComponenteAdicional");
    r.RegisterXSInfo<embarcador_carga::ArrayOfCargaPedidoProduto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                                  "ArrayOfCargaPedidoProduto");
    r.RegisterXSInfo<embarcador_carga::ArrayOfTransbordo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "ArrayOfTransbordo");
    r.RegisterXSInfo<embarcador_carga::ArrayOfDistribuicao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                            "ArrayOfDistribuicao");
    r.RegisterXSInfo<embarcador_carga::ArrayOfSchedule>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "ArrayOfSchedule");
    // The number 2 and the last argument are needed because embarcador_carga_montagemcarga already
    // has the plain name ArrayOfBlocoCarregamento.
    r.RegisterXSInfo<embarcador_carga::ArrayOfBlocoCarregamento2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "ArrayOfBlocoCarregamento2", "ArrayOfBlocoCarregamento");
    r.RegisterXSInfo<embarcador_carga::ArrayOfTipoCargaEmbarcador>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                                   "ArrayOfTipoCargaEmbarcador");
    // RateioFreteProduto and RateioFreteProdutoComponentes each have an array type here. The
    // second is the list inside an entry of the first, by way of ListaRateioComponentes.
    r.RegisterXSInfo<embarcador_pedido::ArrayOfRateioFreteProdutoComponentes>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "ArrayOfRateioFreteProdutoComponentes");
    r.RegisterXSInfo<embarcador_pedido::ArrayOfProdutoDivisaoCapacidade>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "ArrayOfProdutoDivisaoCapacidade");
    r.RegisterXSInfo<embarcador_pedido::ArrayOfRateioFreteProduto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                                   "ArrayOfRateioFreteProduto");
    r.RegisterXSInfo<embarcador_carga::ArrayOfDivisaoCapacidadeModeloVeicular>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "ArrayOfDivisaoCapacidadeModeloVeicular");
    r.RegisterXSInfo<embarcador_carga::ArrayOfMotoristaContato>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                                "ArrayOfMotoristaContato");
    r.RegisterXSClass<webservice_carga::CargaPreCalculoFrete2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                               "CargaPreCalculoFrete2", "CargaPreCalculoFrete");
    // The item name is longer than the property name and starts with the holder's own XML name.
    // DadosPedidos would suggest DadosPedido, which is not a registered type here.
    r.RegisterExternalPropName<webservice_carga::CargaPreCalculoFrete2>("DadosPedidos",
                                                                        ItemArray("CargaPreCalculoFreteDadosPedido"));
    r.RegisterXSClass<webservice_carga::CargaPreCalculoFrete>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                              "CargaPreCalculoFrete");
    r.RegisterXSClass<webservice_carga::ValePedagio2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                      "ValePedagio2", "ValePedagio");
    // ValePedagio2 thus holds items named PracaValePedagio, and is itself the item of a paged
    // result, PaginacaoOfValePedagioVQbIXuKl2.
    r.RegisterExternalPropName<webservice_carga::ValePedagio2>("PracasValePedagio", ItemArray("PracaValePedagio"));
    r.RegisterXSClass<webservice_carga::ValePedagio>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                     "ValePedagio");
    r.RegisterXSClass<webservice_carga::DadosTransporte2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                          "DadosTransporte2", "DadosTransporte");
    r.RegisterExternalPropName<webservice_carga::DadosTransporte2>("Motoristas", ItemArray("Motorista"));
    r.RegisterXSClass<webservice_carga::DadosTransporte>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                         "DadosTransporte");
    r.RegisterXSClass<embarcador_cte::ModalAquaviarioContainer2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalAquaviarioContainer2", "ModalAquaviarioContainer");
    // Documentos is a property of ModalMultimodalContainer2 and of CTe4 too, each time with
    // another item name. The binding is to class and property together, so the three do not
    // collide.
    r.RegisterExternalPropName<embarcador_cte::ModalAquaviarioContainer2>(
        "Documentos", ItemArray("ModalAquaviarioContainerDocumento"));
    r.RegisterXSClass<embarcador_cte::ModalAquaviarioContainer>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                "ModalAquaviarioContainer");
    r.RegisterXSClass<webservice_carga::CargaAtualizacaoRolagem2>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "CargaAtualizacaoRolagem2", "CargaAtualizacaoRolagem");
    // As on Pedido7 and CargaIntegracao2, property and item are both Transbordo. The three calls
    // are separate entries, one for each class.
    r.RegisterExternalPropName<webservice_carga::CargaAtualizacaoRolagem2>("Transbordo", ItemArray("Transbordo"));
    r.RegisterXSClass<webservice_carga::CargaAtualizacaoRolagem>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                                 "CargaAtualizacaoRolagem");
    r.RegisterXSClass<webservice_carga::CargaDocumentos2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                          "CargaDocumentos2", "CargaDocumentos");
    // Nothing in Conhecimentos hints at its item name, which is CTe. ItemArray has to state it, as
    // no rule could derive it from the property.
    r.RegisterExternalPropName<webservice_carga::CargaDocumentos2>("Conhecimentos", ItemArray("CTe"));
    r.RegisterXSClass<webservice_carga::CargaDocumentos>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                         "CargaDocumentos");
    r.RegisterXSClass<webservice_cte::CTeAnterior2>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CTeAnterior2",
                                                    "CTeAnterior");
    // The short property name Notas stands for items named CTeAnteriorNota, not NotaFiscal.
    r.RegisterExternalPropName<webservice_cte::CTeAnterior2>("Notas", ItemArray("CTeAnteriorNota"));
    r.RegisterXSClass<webservice_cte::CTeAnterior>(Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CTeAnterior");
    r.RegisterXSClass<embarcador_cte::ModalAereo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalAereo2",
                                                   "ModalAereo");
    // The lists of ModalAereo2, ModalAquaviario2 and ModalFerroviario2 follow one scheme: a short
    // plural such as Manuseios for the property, and the holder's XML name plus the singular,
    // ModalAereoManuseio, for the item.
    r.RegisterExternalPropName<embarcador_cte::ModalAereo2>("Manuseios", ItemArray("ModalAereoManuseio"));
    r.RegisterXSClass<embarcador_cte::ModalAereo>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalAereo");
    r.RegisterXSClass<embarcador_cte::ModalAquaviario2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "ModalAquaviario2", "ModalAquaviario");
    r.RegisterExternalPropName<embarcador_cte::ModalAquaviario2>("Balsas", ItemArray("ModalAquaviarioBalsa"));
    r.RegisterXSClass<embarcador_cte::ModalAquaviario>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "ModalAquaviario");
    r.RegisterXSClass<embarcador_cte::ModalFerroviario2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                         "ModalFerroviario2", "ModalFerroviario");
    r.RegisterExternalPropName<embarcador_cte::ModalFerroviario2>("Ferrovias", ItemArray("ModalFerroviarioFerrovia"));
    r.RegisterXSClass<embarcador_cte::ModalFerroviario>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "ModalFerroviario");
    r.RegisterXSClass<embarcador_cte::ModalMultimodal2>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                        "ModalMultimodal2", "ModalMultimodal");
    // This list is called Containers, as the one on CTe3 is, but its items are
    // ModalMultimodalContainer instead of ModalAquaviarioContainer.
    r.RegisterExternalPropName<embarcador_cte::ModalMultimodal2>("Containers", ItemArray("ModalMultimodalContainer"));
    r.RegisterXSClass<embarcador_cte::ModalMultimodal>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                       "ModalMultimodal");
    r.RegisterXSClass<embarcador_cte::ModalMultimodalContainer2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ModalMultimodalContainer2", "ModalMultimodalContainer");
    r.RegisterExternalPropName<embarcador_cte::ModalMultimodalContainer2>(
        "Documentos", ItemArray("ModalMultimodalContainerDocumento"));
    r.RegisterXSClass<embarcador_cte::ModalMultimodalContainer>(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                                                "ModalMultimodalContainer");
    r.RegisterXSClass<embarcador_carga::FreteNegociado2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                         "FreteNegociado2", "FreteNegociado");
    // The item name carries the holder's name as a prefix, FreteNegociado plus Aprovador. The item
    // type was entered in WSCargasTypeRegistration5, ahead of this holder.
    r.RegisterExternalPropName<embarcador_carga::FreteNegociado2>("Aprovadores", ItemArray("FreteNegociadoAprovador"));
    r.RegisterXSClass<embarcador_carga::FreteNegociado>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "FreteNegociado");
    r.RegisterXSClass<embarcador_carga::Viagem2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Viagem2",
                                                 "Viagem");
    // Schedules and Schedule are used as they are in both the property and the type, and the array
    // type ArrayOfSchedule is registered near the top of this function.
    r.RegisterExternalPropName<embarcador_carga::Viagem2>("Schedules", ItemArray("Schedule"));
    r.RegisterXSClass<embarcador_carga::Viagem>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Viagem");
    r.RegisterXSClass<embarcador_carga::ModeloVeicular2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                         "ModeloVeicular2", "ModeloVeicular");
    // The property is singular although it holds a list, and the item name adds ModeloVeicular at
    // the end rather than at the start.
    r.RegisterExternalPropName<embarcador_carga::ModeloVeicular2>("DivisaoCapacidade",
                                                                  ItemArray("DivisaoCapacidadeModeloVeicular"));
    r.RegisterXSClass<embarcador_carga::ModeloVeicular>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "ModeloVeicular");
    r.RegisterXSClass<embarcador_pedido::ProdutoDivisaoCapacidade2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade");
    r.RegisterXSClass<embarcador_pedido::ProdutoDivisaoCapacidade>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                                   "ProdutoDivisaoCapacidade");
    r.RegisterXSClass<embarcador_pedido::TipoEmbalagem2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                         "TipoEmbalagem2", "TipoEmbalagem");
    r.RegisterXSClass<embarcador_pedido::TipoEmbalagem>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                        "TipoEmbalagem");
    // The C++ namespace is written in small letters, embarcador_icms, which keeps it distinct from
    // the class ICMS. The contract string keeps the capitals, since namespaces in XML are compared
    // letter by letter.
    r.RegisterXSClass<embarcador_icms::ICMS2>(Contrato("Dominio.ObjetosDeValor.Embarcador.ICMS"), "ICMS2", "ICMS");
    r.RegisterXSClass<embarcador_icms::ICMS>(Contrato("Dominio.ObjetosDeValor.Embarcador.ICMS"), "ICMS");
    r.RegisterXSClass<embarcador_pedido::RateioFreteProduto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                              "RateioFreteProduto2", "RateioFreteProduto");
    // The item name ends in the plural Componentes because the type itself is called
    // RateioFreteProdutoComponentes; a single entry is still one element of that name.
    r.RegisterExternalPropName<embarcador_pedido::RateioFreteProduto2>("ListaRateioComponentes",
                                                                       ItemArray("RateioFreteProdutoComponentes"));
    r.RegisterXSClass<embarcador_pedido::RateioFreteProduto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                             "RateioFreteProduto");
    r.RegisterXSClass<embarcador_pedido::RateioFreteProdutoComponentes2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "RateioFreteProdutoComponentes2",
        "RateioFreteProdutoComponentes");
    r.RegisterXSClass<embarcador_pedido::RateioFreteProdutoComponentes>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "RateioFreteProdutoComponentes");
    // EncaixeRetira's own order type, with Pedido8 as the complex type and Pedido4 as the element
    // class. The nested contract Carregamento.EncaixeRetira gives the C++ namespace two parts
    // after webservice.
    r.RegisterXSClass<webservice_carregamento_encaixeretira::Pedido8>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"), "Pedido8", "Pedido");
    r.RegisterExternalPropName<webservice_carregamento_encaixeretira::Pedido8>("Produtos", ItemArray("Produto"));
    r.RegisterXSClass<webservice_carregamento_encaixeretira::Pedido4>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"), "Pedido4", "Pedido");
    // Produto4 and Produto2 are the product of this contract. They match the list Produtos on
    // Pedido8 in namespace, while most other Produto items belong with Embarcador.Pedido.
    r.RegisterXSClass<webservice_carregamento_encaixeretira::Produto4>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"), "Produto4", "Produto");
    r.RegisterXSClass<webservice_carregamento_encaixeretira::Produto2>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"), "Produto2", "Produto");
    // The reply for this class is split over two functions: its complex type is in
    // WSCargasTypeRegistration2 and its element class in WSCargasTypeRegistration7.
    r.RegisterXSClass<embarcador_carga::CarregamentoPreCarga2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                               "CarregamentoPreCarga2", "CarregamentoPreCarga");
    r.RegisterExternalPropName<embarcador_carga::CarregamentoPreCarga2>("Motoristas", ItemArray("Motorista"));
    r.RegisterXSClass<embarcador_carga::CarregamentoPreCarga>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                              "CarregamentoPreCarga");
    r.RegisterXSClass<embarcador_carga::AgrupamentoCarga2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                           "AgrupamentoCarga2", "AgrupamentoCarga");
    // The property has Protocolo in the singular but holds a list of int elements, the numbers of
    // the grouped loads rather than the loads themselves.
    r.RegisterExternalPropName<embarcador_carga::AgrupamentoCarga2>("ProtocoloCargasAgrupadas", ItemArray("int"));
    r.RegisterXSClass<embarcador_carga::AgrupamentoCarga>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "AgrupamentoCarga");
    r.RegisterXSClass<embarcador_carga::EDINotfis2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "EDINotfis2",
                                                    "EDINotfis");
    r.RegisterXSClass<embarcador_carga::EDINotfis>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "EDINotfis");
    // The first of the paged types. Each PaginacaoOf class has its list in a property called
    // Itens, and the item name is that of the type paged. The RetornoOfPaginacaoOf classes get no
    // item name, because the list sits on the page and not on the reply.
    r.RegisterXSClass<diz_webservice::PaginacaoOfModeloVeicularYCIsJlsP2>(
        Contrato("DIZ.WebService"), "PaginacaoOfModeloVeicularYCIsJlsP2", "PaginacaoOfModeloVeicularYCIsJlsP");
    // The item is plain ModeloVeicular: the letters at the end of the page's type name are not
    // part of the item's name.
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfModeloVeicularYCIsJlsP2>("Itens",
                                                                                   ItemArray("ModeloVeicular"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfModeloVeicularYCIsJlsP>(Contrato("DIZ.WebService"),
                                                                         "PaginacaoOfModeloVeicularYCIsJlsP");
    // The C++ name ends in 52, which is not one number: the XML name ends in 5, and the 2 marks
    // the complex type. Cutting off both digits would give a name that the contract does not have.
    r.RegisterXSClass<diz_webservice::PaginacaoOfProtocolosoGuvdyq52>(
        Contrato("DIZ.WebService"), "PaginacaoOfProtocolosoGuvdyq52", "PaginacaoOfProtocolosoGuvdyq5");
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfProtocolosoGuvdyq52>("Itens", ItemArray("Protocolos"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfProtocolosoGuvdyq5>(Contrato("DIZ.WebService"),
                                                                     "PaginacaoOfProtocolosoGuvdyq5");
    // The digit 2 in the middle of the name belongs to the XML name, and so does the 9; just the
    // last 2 is the C++ suffix. Compare the last two arguments when in doubt.
    r.RegisterXSClass<diz_webservice::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2>(
        Contrato("DIZ.WebService"), "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2",
        "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H");
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2>(
        "Itens", ItemArray("RetornoAlteracaoPedido"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H>(
        Contrato("DIZ.WebService"), "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H");
    r.RegisterXSClass<diz_webservice::PaginacaoOfTipoOperacaoYCIsJlsP2>(
        Contrato("DIZ.WebService"), "PaginacaoOfTipoOperacaoYCIsJlsP2", "PaginacaoOfTipoOperacaoYCIsJlsP");
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfTipoOperacaoYCIsJlsP2>("Itens", ItemArray("TipoOperacao"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfTipoOperacaoYCIsJlsP>(Contrato("DIZ.WebService"),
                                                                       "PaginacaoOfTipoOperacaoYCIsJlsP");
    r.RegisterXSClass<diz_webservice::PaginacaoOfValePedagioVQbIXuKl2>(
        Contrato("DIZ.WebService"), "PaginacaoOfValePedagioVQbIXuKl2", "PaginacaoOfValePedagioVQbIXuKl");
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfValePedagioVQbIXuKl2>("Itens", ItemArray("ValePedagio"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfValePedagioVQbIXuKl>(Contrato("DIZ.WebService"),
                                                                      "PaginacaoOfValePedagioVQbIXuKl");
    // The name has no trailing letters, unlike the pages of contract classes, and the item name is
    // the basic type int.
    r.RegisterXSClass<diz_webservice::PaginacaoOfint2>(Contrato("DIZ.WebService"), "PaginacaoOfint2", "PaginacaoOfint");
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfint2>("Itens", ItemArray("int"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfint>(Contrato("DIZ.WebService"), "PaginacaoOfint");
    // A reply around a single object: no RegisterExternalPropName follows, since there is no list
    // whose items would need a name.
    r.RegisterXSClass<diz_webservice::RetornoOfAgrupamentoCargaYCIsJlsP2>(
        Contrato("DIZ.WebService"), "RetornoOfAgrupamentoCargaYCIsJlsP2", "RetornoOfAgrupamentoCargaYCIsJlsP");
    r.RegisterXSClass<diz_webservice::RetornoOfAgrupamentoCargaYCIsJlsP>(Contrato("DIZ.WebService"),
                                                                         "RetornoOfAgrupamentoCargaYCIsJlsP");
    // The first reply that carries a list directly. The RetornoOfArrayOf classes keep it in the
    // property Objeto, so that is where the item name is bound. The three reply shapes are thus
    // told apart by the calls: a single object has none, a list uses Objeto, and a paged result
    // uses Itens on the page class.
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2",
        "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl");
    r.RegisterExternalPropName<diz_webservice::RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2>(
        "Objeto", ItemArray("CargaAgrupadaAguardandoIntegracao"));
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl");
    // The underscore near the end is part of the XML name. The letters differ from those of
    // RetornoOfCargaCancelamentoVQbIXuKl below, which is a reply with a single object, not a list.
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2",
        "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm");
    r.RegisterExternalPropName<diz_webservice::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2>(
        "Objeto", ItemArray("CargaCancelamento"));
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm");
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfCargaIntegracaoVQbIXuKl2>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2",
        "RetornoOfArrayOfCargaIntegracaoVQbIXuKl");
    // The item name is CargaIntegracao, so the entries go by the XML name shared by
    // CargaIntegracao2 and its element class, not by either array or reply name.
    r.RegisterExternalPropName<diz_webservice::RetornoOfArrayOfCargaIntegracaoVQbIXuKl2>("Objeto",
                                                                                         ItemArray("CargaIntegracao"));
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfCargaIntegracaoVQbIXuKl>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfCargaIntegracaoVQbIXuKl");
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfCargaSituacaoVQbIXuKl2>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfCargaSituacaoVQbIXuKl2", "RetornoOfArrayOfCargaSituacaoVQbIXuKl");
    r.RegisterExternalPropName<diz_webservice::RetornoOfArrayOfCargaSituacaoVQbIXuKl2>("Objeto",
                                                                                       ItemArray("CargaSituacao"));
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfCargaSituacaoVQbIXuKl>(Contrato("DIZ.WebService"),
                                                                             "RetornoOfArrayOfCargaSituacaoVQbIXuKl");
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfCargaVQbIXuKl2>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfCargaVQbIXuKl2", "RetornoOfArrayOfCargaVQbIXuKl");
    r.RegisterExternalPropName<diz_webservice::RetornoOfArrayOfCargaVQbIXuKl2>("Objeto", ItemArray("Carga"));
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfCargaVQbIXuKl>(Contrato("DIZ.WebService"),
                                                                     "RetornoOfArrayOfCargaVQbIXuKl");
    // Again the final 52 splits into a 5 of the XML name and the C++ suffix 2. The double o before
    // the capital G is part of the name as well.
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfDocumentacaooGuvdyq52>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfDocumentacaooGuvdyq52", "RetornoOfArrayOfDocumentacaooGuvdyq5");
    r.RegisterExternalPropName<diz_webservice::RetornoOfArrayOfDocumentacaooGuvdyq52>("Objeto",
                                                                                      ItemArray("Documentacao"));
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfDocumentacaooGuvdyq5>(Contrato("DIZ.WebService"),
                                                                            "RetornoOfArrayOfDocumentacaooGuvdyq5");
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfstringuHEDJ7Dj2>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfstringuHEDJ7Dj2", "RetornoOfArrayOfstringuHEDJ7Dj");
    // A list of basic values: the items of Objeto are string elements, where the other replies in
    // this group name a contract class.
    r.RegisterExternalPropName<diz_webservice::RetornoOfArrayOfstringuHEDJ7Dj2>("Objeto", ItemArray("string"));
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfstringuHEDJ7Dj>(Contrato("DIZ.WebService"),
                                                                      "RetornoOfArrayOfstringuHEDJ7Dj");
    r.RegisterXSClass<diz_webservice::RetornoOfCargaCancelamentoVQbIXuKl2>(
        Contrato("DIZ.WebService"), "RetornoOfCargaCancelamentoVQbIXuKl2", "RetornoOfCargaCancelamentoVQbIXuKl");
    r.RegisterXSClass<diz_webservice::RetornoOfCargaCancelamentoVQbIXuKl>(Contrato("DIZ.WebService"),
                                                                          "RetornoOfCargaCancelamentoVQbIXuKl");
    // This reply and the next, RetornoOfCargapqvO6z3K, begin alike and differ in their last
    // letters alone. They are two XML types, so the endings must not be made uniform.
    r.RegisterXSClass<diz_webservice::RetornoOfCargaVQbIXuKl2>(Contrato("DIZ.WebService"), "RetornoOfCargaVQbIXuKl2",
                                                               "RetornoOfCargaVQbIXuKl");
    r.RegisterXSClass<diz_webservice::RetornoOfCargaVQbIXuKl>(Contrato("DIZ.WebService"), "RetornoOfCargaVQbIXuKl");
    r.RegisterXSClass<diz_webservice::RetornoOfCargapqvO6z3K2>(Contrato("DIZ.WebService"), "RetornoOfCargapqvO6z3K2",
                                                               "RetornoOfCargapqvO6z3K");
    r.RegisterXSClass<diz_webservice::RetornoOfCargapqvO6z3K>(Contrato("DIZ.WebService"), "RetornoOfCargapqvO6z3K");
    r.RegisterXSClass<embarcador_frete::FreteValor2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"), "FreteValor2",
                                                     "FreteValor");
    // ComponenteAdicional was registered in WSCargasTypeRegistration4, and its array type at the
    // top of this function. With this call the list on FreteValor2 has all three entries.
    r.RegisterExternalPropName<embarcador_frete::FreteValor2>("ComponentesAdicionais",
                                                              ItemArray("ComponenteAdicional"));
    r.RegisterXSClass<embarcador_frete::FreteValor>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"), "FreteValor");
}

// Completes the mapping: a few last arrays, the replies around pages, single objects and basic
// values, the remaining pages, and the load type of EncaixeRetira. Several pages stand here after
// the replies that are named for them, so the order is not one of dependency.
void WSCargasTypeRegistration7()
{
    auto r = Registro();
    r.RegisterXSClass<embarcador_iss::ISS2>(Contrato("Dominio.ObjetosDeValor.Embarcador.ISS"), "ISS2", "ISS");
    r.RegisterXSClass<embarcador_iss::ISS>(Contrato("Dominio.ObjetosDeValor.Embarcador.ISS"), "ISS");
    // The fourth array with the XML name ArrayOfPedido. In this contract the array's number
    // happens to equal that of the element class, Pedido4, which is not so for the other
    // contracts.
    r.RegisterXSInfo<webservice_carregamento_encaixeretira::ArrayOfPedido4>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"), "ArrayOfPedido4", "ArrayOfPedido");
    r.RegisterXSInfo<webservice_carregamento_encaixeretira::ArrayOfProduto2>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"), "ArrayOfProduto2", "ArrayOfProduto");
    r.RegisterXSInfo<embarcador_carga::ArrayOfEDINotfis>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                         "ArrayOfEDINotfis");
    r.RegisterXSInfo<embarcador_carga::ArrayOfFreteNegociadoAprovador>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "ArrayOfFreteNegociadoAprovador");
    // This array is for the Carregamento of Embarcador.Carga, which is Carregamento3 and
    // Carregamento2 in C++. The element class with the plain C++ name Carregamento is that of
    // EncaixeRetira, registered below.
    r.RegisterXSInfo<embarcador_carga::ArrayOfCarregamento>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                            "ArrayOfCarregamento");
    // The reply's name is that of the page type, PaginacaoOfCarregamentoYCIsJlsP, between
    // RetornoOf and a further ending. The page type itself follows later in this function and is
    // where the item name for Itens is set.
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2",
        "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2",
        "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU");
    // In this name the 5 before 51p1vPsU still belongs to the page's name,
    // PaginacaoOfProtocolosoGuvdyq5, so two fives stand side by side. Dropping one would alter the
    // XML name.
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2",
        "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2",
        "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU");
    // Its page type, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, is further down in this function,
    // while the pages for ModeloVeicular, TipoOperacao, ValePedagio and int were entered in
    // WSCargasTypeRegistration6.
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2",
        "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2",
        "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2",
        "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU");
    // The name PaginacaoOfint is followed at once by 51p1vPsU, so the digits after int start the
    // ending and do not form a type such as int5.
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfint51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfint51p1vPsU2", "RetornoOfPaginacaoOfint51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfint51p1vPsU>(Contrato("DIZ.WebService"),
                                                                       "RetornoOfPaginacaoOfint51p1vPsU");
    // A reply with one Protocolos object. The reply with a list of them is
    // RetornoOfArrayOfProtocolosVQbIXuKl and the one with a page is
    // RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU; all three end their inner name in the same
    // letters.
    r.RegisterXSClass<diz_webservice::RetornoOfProtocolosVQbIXuKl2>(
        Contrato("DIZ.WebService"), "RetornoOfProtocolosVQbIXuKl2", "RetornoOfProtocolosVQbIXuKl");
    r.RegisterXSClass<diz_webservice::RetornoOfProtocolosVQbIXuKl>(Contrato("DIZ.WebService"),
                                                                   "RetornoOfProtocolosVQbIXuKl");
    // Replies around basic values use the XML Schema spellings boolean, int and string in small
    // letters, and have no ending after them. They still need a class pair each, since the reply
    // itself is a complex type.
    r.RegisterXSClass<diz_webservice::RetornoOfboolean2>(Contrato("DIZ.WebService"), "RetornoOfboolean2",
                                                         "RetornoOfboolean");
    r.RegisterXSClass<diz_webservice::RetornoOfboolean>(Contrato("DIZ.WebService"), "RetornoOfboolean");
    r.RegisterXSClass<diz_webservice::RetornoOfint2>(Contrato("DIZ.WebService"), "RetornoOfint2", "RetornoOfint");
    r.RegisterXSClass<diz_webservice::RetornoOfint>(Contrato("DIZ.WebService"), "RetornoOfint");
    r.RegisterXSClass<diz_webservice::RetornoOfstring2>(Contrato("DIZ.WebService"), "RetornoOfstring2",
                                                        "RetornoOfstring");
    r.RegisterXSClass<diz_webservice::RetornoOfstring>(Contrato("DIZ.WebService"), "RetornoOfstring");
    // The inner type here is the enumeration RetornoSolicitacaoCancelamento, hence Retorno twice
    // in the name: once for the reply and once from the enumeration.
    r.RegisterXSClass<diz_webservice::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>(
        Contrato("DIZ.WebService"), "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
        "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX");
    r.RegisterXSClass<diz_webservice::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>(
        Contrato("DIZ.WebService"), "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX");
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfProtocolosVQbIXuKl2>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfProtocolosVQbIXuKl2", "RetornoOfArrayOfProtocolosVQbIXuKl");
    // The items are named Protocolos, a plural for each single entry, since that is the class's
    // XML name in both contracts that have it.
    r.RegisterExternalPropName<diz_webservice::RetornoOfArrayOfProtocolosVQbIXuKl2>("Objeto", ItemArray("Protocolos"));
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfProtocolosVQbIXuKl>(Contrato("DIZ.WebService"),
                                                                          "RetornoOfArrayOfProtocolosVQbIXuKl");
    // Two page types hold items named Protocolos: this one and PaginacaoOfProtocolosoGuvdyq5 in
    // WSCargasTypeRegistration6. Their endings are what separates them, and each has its own call
    // for Itens.
    r.RegisterXSClass<diz_webservice::PaginacaoOfProtocolosVQbIXuKl2>(
        Contrato("DIZ.WebService"), "PaginacaoOfProtocolosVQbIXuKl2", "PaginacaoOfProtocolosVQbIXuKl");
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfProtocolosVQbIXuKl2>("Itens", ItemArray("Protocolos"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfProtocolosVQbIXuKl>(Contrato("DIZ.WebService"),
                                                                     "PaginacaoOfProtocolosVQbIXuKl");
    // The XML name ends in H84 and the complex type in H842, so just the last digit is the C++
    // suffix.
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfRateioFreteProdutoknUzgH842>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfRateioFreteProdutoknUzgH842",
        "RetornoOfArrayOfRateioFreteProdutoknUzgH84");
    r.RegisterExternalPropName<diz_webservice::RetornoOfArrayOfRateioFreteProdutoknUzgH842>(
        "Objeto", ItemArray("RateioFreteProduto"));
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfRateioFreteProdutoknUzgH84>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfRateioFreteProdutoknUzgH84");
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfEDINotfisYCIsJlsP2>(
        Contrato("DIZ.WebService"), "RetornoOfArrayOfEDINotfisYCIsJlsP2", "RetornoOfArrayOfEDINotfisYCIsJlsP");
    r.RegisterExternalPropName<diz_webservice::RetornoOfArrayOfEDINotfisYCIsJlsP2>("Objeto", ItemArray("EDINotfis"));
    r.RegisterXSClass<diz_webservice::RetornoOfArrayOfEDINotfisYCIsJlsP>(Contrato("DIZ.WebService"),
                                                                         "RetornoOfArrayOfEDINotfisYCIsJlsP");
    r.RegisterXSClass<diz_webservice::PaginacaoOfCarregamentoYCIsJlsP2>(
        Contrato("DIZ.WebService"), "PaginacaoOfCarregamentoYCIsJlsP2", "PaginacaoOfCarregamentoYCIsJlsP");
    // The paged items are called Carregamento. Since Embarcador.Carga and EncaixeRetira both have
    // a class of that XML name, this string does not identify the contract by itself.
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfCarregamentoYCIsJlsP2>("Itens", ItemArray("Carregamento"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfCarregamentoYCIsJlsP>(Contrato("DIZ.WebService"),
                                                                       "PaginacaoOfCarregamentoYCIsJlsP");
    r.RegisterXSClass<diz_webservice::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2>(
        Contrato("DIZ.WebService"), "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2",
        "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP");
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2>(
        "Itens", ItemArray("TipoCargaEmbarcador"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP>(Contrato("DIZ.WebService"),
                                                                              "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP");
    // The element class that goes with RetornoOfCarregamentoPreCargaYCIsJlsP2 from
    // WSCargasTypeRegistration2. It is the one pair whose two halves lie in different functions,
    // so a rename has to cover both.
    r.RegisterXSClass<diz_webservice::RetornoOfCarregamentoPreCargaYCIsJlsP>(Contrato("DIZ.WebService"),
                                                                             "RetornoOfCarregamentoPreCargaYCIsJlsP");
    // Carregamento4 is the complex type and the plain Carregamento the element class. The list
    // Pedidos has items named Pedido, the XML name that Pedido8 has in this same contract.
    r.RegisterXSClass<webservice_carregamento_encaixeretira::Carregamento4>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"), "Carregamento4", "Carregamento");
    r.RegisterExternalPropName<webservice_carregamento_encaixeretira::Carregamento4>("Pedidos", ItemArray("Pedido"));
    r.RegisterXSClass<webservice_carregamento_encaixeretira::Carregamento>(
        Contrato("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"), "Carregamento");
}

}  // namespace vorda::contratos_cargas
