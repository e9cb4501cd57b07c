/*
 * Macro tables generate the contract classes: each RAVEX_ table lists the rows of one class, and
 * the same rows are expanded as its members here and, in the .cpp, as its description and item
 * names. Two list macros then name the classes and the arrays, and each pass over them applies
 * another macro: forward declaration, array alias, class body. The three abstract interfaces come
 * last, since their signatures use the generated types. Contract objects go in by const reference,
 * and results come back owned by the caller. A new class needs both a table and an entry in the
 * class list.
 */
#pragma once
// The client-side contract of Ravex's trip-monitoring SOAP service (page /sivirafull/Service.asmx):
// its SOAP binding SiviraFullWebServiceSoap and its HTTP GET and POST bindings, the data contracts
// and the array types. The unit only registers them when the library loads
// (WSIntegracaoRavexInitialization): nothing in the library obtains the service or calls it, and no
// caller of the GET binding, which would put Login and Senha in a URL, is offered.
//
// Each contract is written once, in wire order, as a table of rows P(storage, element, options,
// item element); a property without the optional flag is always written. Wire names stand as the
// service has them (Orderm, CubagemDevolida, NRCONTROLEPROGRAMACAO1 to 4 and then 6).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/soap/Contract.h"
#include "platform/soap/XmlDocument.h"

namespace vorda::monitoramento::WSIntegracaoRavex {

// A nillable element may be sent as an explicit nil. An empty unique_ptr can stand for that, but a
// plain std::int32_t has no empty state of its own, so a 0 in it cannot be told from a value that
// was not filled in.
inline constexpr soap::XmlOptions N = soap::xoNillable;
// O means no option at all and is not a mark for optional: whether a row may be left out is told
// by its storage type soap::Opt. A row with O and plain storage is therefore always written and
// not nillable.
inline constexpr soap::XmlOptions O = 0;

// Input of sgrImportarProgramacao, sgrAdicionarProgramacao and sgrEditarProgramacao. The three
// dates are neither optional nor nillable, so the contract gives no way to leave one open, while
// vlPeso may be nil. The destinations hang below it as an array of DestinatarioProgramacao
// elements.
#define RAVEX_programacao(P)                                      \
    P(soap::Opt<std::string>, nrProgramacao, O, "")               \
    P(soap::Opt<std::string>, cdProduto, O, "")                   \
    P(std::unique_ptr<soap::TXSDecimal>, vlPeso, N, "")           \
    P(soap::Opt<std::string>, cdTipoCarga, O, "")                 \
    P(soap::Opt<std::string>, nrCGCCPFLocalCarregamento, O, "")   \
    P(std::unique_ptr<soap::TXSDateTime>, dtPrevIniCarreg, O, "") \
    P(std::unique_ptr<soap::TXSDateTime>, dtPrevFimCarreg, O, "") \
    P(std::unique_ptr<soap::TXSDateTime>, dtConfirmacao, O, "")   \
    P(soap::Opt<ArrayOfDestinatarioProgramacao>, destinatarios, O, "DestinatarioProgramacao")
// One entry of programacao.destinatarios. Its product column belongs to this destination, apart
// from the cdProduto of the parent. Only vlProdutoDestinatario is nillable; the arrival date is
// expected on each entry. flTrocaNota is text and not a bool, so the compiler accepts any value in
// it.
#define RAVEX_DestinatarioProgramacao(P)                               \
    P(soap::Opt<std::string>, nrCGCCPFLocalDescarga, O, "")            \
    P(soap::Opt<std::string>, dsCliDestino, O, "")                     \
    P(soap::Opt<std::string>, cdCidDestino, O, "")                     \
    P(std::unique_ptr<soap::TXSDateTime>, dtPrevChegada, O, "")        \
    P(soap::Opt<std::string>, cdProdutoDestinatario, O, "")            \
    P(std::unique_ptr<soap::TXSDecimal>, vlProdutoDestinatario, N, "") \
    P(soap::Opt<std::string>, nrControleProgramacao1, O, "")           \
    P(soap::Opt<std::string>, Observacao, O, "")                       \
    P(soap::Opt<std::string>, flTrocaNota, O, "")
// The last element has the same name as its class. The type is written with its namespace because
// otherwise one plain name would have two meanings inside the generated class, which C++ forbids.
#define RAVEX_sgrAdicionarProgramacaoResult(P)          \
    P(std::int32_t, ReturnID, O, "")                    \
    P(soap::Opt<std::string>, ReturnDescription, O, "") \
    P(soap::Opt<std::unique_ptr<WSIntegracaoRavex::ReturnDataset>>, ReturnDataset, O, "")
#define RAVEX_sgrEditarProgramacaoResult(P)             \
    P(std::int32_t, ReturnID, O, "")                    \
    P(soap::Opt<std::string>, ReturnDescription, O, "") \
    P(soap::Opt<std::unique_ptr<ReturnDataset2>>, ReturnDataset, O, "")
#define RAVEX_ReturnDataset(P) P(soap::XmlDocument, schema, O, "")
// A second C++ type with the same single row as ReturnDataset. In the class list it keeps the XML
// name ReturnDataset, so the two differ only on the C++ side; this one belongs to the edit result.
#define RAVEX_ReturnDataset2(P) P(soap::XmlDocument, schema, O, "")
// The whole answer to a cancellation is this pair. Mensagem is optional, so code that shows it
// must allow for its absence.
#define RAVEX_sgrCancelaProgramacaoResult2(P) \
    P(std::int32_t, Codigo, O, "")            \
    P(soap::Opt<std::string>, Mensagem, O, "")
// Outermost layer of the reservation answer: it holds a sgrRetornaReservasCliente, which holds
// Table, whose items are Table1. The two inner layers are optional, so each has to be tested
// before the rows are reached. The namespace in front of the type is needed for the same reason as
// in sgrAdicionarProgramacaoResult.
#define RAVEX_sgrRetornaReservasClienteResult2(P) \
    P(soap::Opt<std::unique_ptr<WSIntegracaoRavex::sgrRetornaReservasCliente>>, sgrRetornaReservasCliente, O, "")
#define RAVEX_sgrRetornaReservasCliente(P) P(soap::Opt<ArrayOfTable1>, Table, O, "Table1")
// One row of the reservation answer. Apart from the dates, each column is optional text, codes
// included, so leading zeros are kept and a code has to be converted before it is compared as a
// number. The dates are held by pointer and are not marked nillable.
#define RAVEX_Table1(P)                                         \
    P(soap::Opt<std::string>, CDMONIT, O, "")                   \
    P(soap::Opt<std::string>, CDPROGRAMACAO, O, "")             \
    P(soap::Opt<std::string>, NRPLACA, O, "")                   \
    P(soap::Opt<std::string>, CARRETA1, O, "")                  \
    P(soap::Opt<std::string>, NRCPFMOT, O, "")                  \
    P(soap::Opt<std::string>, DSMOT, O, "")                     \
    P(soap::Opt<std::string>, FLSITUACAO, O, "")                \
    P(soap::Opt<std::string>, DSFLSITUACAO, O, "")              \
    P(soap::Opt<std::string>, CDCIDORIG, O, "")                 \
    P(soap::Opt<std::string>, DSNOMECIDORIG, O, "")             \
    P(soap::Opt<std::string>, CDCIDDEST, O, "")                 \
    P(soap::Opt<std::string>, DSNOMECIDDEST, O, "")             \
    P(soap::Opt<std::string>, NRCONTROLEPROGRAMACAO1, O, "")    \
    P(soap::Opt<std::string>, NRCONTROLEPROGRAMACAO2, O, "")    \
    P(soap::Opt<std::string>, NRCONTROLEPROGRAMACAO3, O, "")    \
    P(soap::Opt<std::string>, NRCONTROLEPROGRAMACAO4, O, "")    \
    P(soap::Opt<std::string>, NRCONTROLEPROGRAMACAO6, O, "")    \
    P(std::unique_ptr<soap::TXSDateTime>, DTINCL, O, "")        \
    P(soap::Opt<std::string>, CARACTERISTICAVEICULO, O, "")     \
    P(soap::Opt<std::string>, DSNOMEDESTINATARIO, O, "")        \
    P(std::unique_ptr<soap::TXSDateTime>, DTPREVORIG, O, "")    \
    P(std::unique_ptr<soap::TXSDateTime>, DTPREVCHEGADA, O, "") \
    P(std::unique_ptr<soap::TXSDateTime>, DTULTPOS, O, "")      \
    P(soap::Opt<std::string>, PROGRAMADORINCLUSAO, O, "")
// Root of the trip tree: Entregas holds the deliveries, each delivery its NotasFiscais, each
// invoice its Itens, so one object carries the whole load in a single call. The two temperatures
// are whole numbers: -18.5 put in a std::int32_t becomes -18. The estimated start and end are not
// nillable, unlike the loading times at the end of the table. ViagemPrioritaria is an integer,
// although PossuiOrdemEspecial is a bool.
#define RAVEX_Viagem(P)                                              \
    P(soap::Opt<std::string>, Identificador, O, "")                  \
    P(std::unique_ptr<soap::TXSDateTime>, EstimativaInicio, O, "")   \
    P(std::unique_ptr<soap::TXSDateTime>, EstimativaFim, O, "")      \
    P(std::int32_t, IdCliente, N, "")                                \
    P(std::int32_t, IdEmbarcador, N, "")                             \
    P(std::int32_t, IdUnidade, N, "")                                \
    P(soap::Opt<std::string>, CNPJUnidade, O, "")                    \
    P(std::int32_t, IdCooperativa, N, "")                            \
    P(std::int32_t, IdTransportadora, N, "")                         \
    P(soap::Opt<std::string>, CodigoOrigem, O, "")                   \
    P(soap::Opt<std::string>, Origem, O, "")                         \
    P(soap::Opt<std::string>, CodigoDestino, O, "")                  \
    P(soap::Opt<std::string>, Destino, O, "")                        \
    P(std::int32_t, TemperaturaMinima, N, "")                        \
    P(std::int32_t, TemperaturaMaxima, N, "")                        \
    P(soap::Opt<std::string>, Produto, O, "")                        \
    P(soap::Opt<std::string>, Observacoes, O, "")                    \
    P(soap::Opt<std::string>, Motorista, O, "")                      \
    P(soap::Opt<std::string>, Placa, O, "")                          \
    P(soap::Opt<std::string>, FoneMotorista, O, "")                  \
    P(soap::Opt<std::string>, Tipo, O, "")                           \
    P(std::unique_ptr<soap::TXSDecimal>, Peso, N, "")                \
    P(std::unique_ptr<soap::TXSDecimal>, Valor, N, "")               \
    P(std::unique_ptr<soap::TXSDecimal>, Cubagem, N, "")             \
    P(std::int32_t, ViagemPrioritaria, O, "")                        \
    P(soap::Opt<ArrayOfEntrega>, Entregas, O, "")                    \
    P(soap::Opt<std::string>, NumeroOrdemCarregamento, O, "")        \
    P(std::int32_t, QtdCaixas, O, "")                                \
    P(bool, PossuiOrdemEspecial, O, "")                              \
    P(std::unique_ptr<soap::TXSDateTime>, InicioCarregamento, N, "") \
    P(std::unique_ptr<soap::TXSDateTime>, FimCarregamento, N, "")    \
    P(std::unique_ptr<soap::TXSDateTime>, InicioPreFrio, N, "")
// One stop of a Viagem. Sequencia is a std::int16_t, so numbers above 32767 do not fit. Position,
// weight, volume and value may be nil; the estimated start and end may not. The receiving hours
// are plain text, so no type checks their format or that a start comes before its end.
#define RAVEX_Entrega(P)                                           \
    P(std::int16_t, Sequencia, O, "")                              \
    P(soap::Opt<std::string>, Codigo, O, "")                       \
    P(soap::Opt<std::string>, Referencia, O, "")                   \
    P(std::unique_ptr<soap::TXSDecimal>, Latitude, N, "")          \
    P(std::unique_ptr<soap::TXSDecimal>, Longitude, N, "")         \
    P(std::unique_ptr<soap::TXSDateTime>, EstimativaInicio, O, "") \
    P(std::unique_ptr<soap::TXSDateTime>, EstimativaFim, O, "")    \
    P(std::unique_ptr<soap::TXSDecimal>, Peso, N, "")              \
    P(std::unique_ptr<soap::TXSDecimal>, Cubagem, N, "")           \
    P(std::unique_ptr<soap::TXSDecimal>, Valor, N, "")             \
    P(soap::Opt<std::string>, Endereco, O, "")                     \
    P(soap::Opt<std::string>, Bairro, O, "")                       \
    P(soap::Opt<std::string>, Cidade, O, "")                       \
    P(soap::Opt<std::string>, TipoCliente, O, "")                  \
    P(soap::Opt<ArrayOfNotaFiscal>, NotasFiscais, O, "")           \
    P(std::int32_t, QtdCaixas, O, "")                              \
    P(std::int32_t, TempoEntrega, N, "")                           \
    P(soap::Opt<std::string>, IniRecebManha, O, "")                \
    P(soap::Opt<std::string>, FimRecebManha, O, "")                \
    P(soap::Opt<std::string>, IniRecebTarde, O, "")                \
    P(soap::Opt<std::string>, FimRecebTarde, O, "")
// Numero is text but Serie is a number, so a series written 001 goes out as 1 and cannot be
// rebuilt from it. Seller, promoter and manager each have an Id and a Codigo column; the
// supervisor has only CodigoSupervisor besides name, phone and mail. NumeroPedido is a
// std::int32_t, with 2147483647 as its largest value, while NumeroOrdem is text.
#define RAVEX_NotaFiscal(P)                                        \
    P(std::int16_t, Sequencia, O, "")                              \
    P(soap::Opt<std::string>, Numero, O, "")                       \
    P(std::int32_t, Serie, N, "")                                  \
    P(soap::Opt<std::string>, TipoOperacao, O, "")                 \
    P(soap::Opt<std::string>, Referencia, O, "")                   \
    P(std::unique_ptr<soap::TXSDateTime>, EstimativaInicio, O, "") \
    P(std::unique_ptr<soap::TXSDateTime>, EstimativaFim, O, "")    \
    P(std::unique_ptr<soap::TXSDecimal>, Peso, N, "")              \
    P(std::unique_ptr<soap::TXSDecimal>, PesoLiquido, N, "")       \
    P(std::unique_ptr<soap::TXSDecimal>, Cubagem, N, "")           \
    P(std::unique_ptr<soap::TXSDecimal>, Valor, N, "")             \
    P(soap::Opt<std::string>, Observacoes, O, "")                  \
    P(soap::Opt<std::string>, CodigoVendedor, O, "")               \
    P(soap::Opt<std::string>, CodigoPromotor, O, "")               \
    P(soap::Opt<std::string>, CodigoSupervisor, O, "")             \
    P(soap::Opt<std::string>, CodigoGerente, O, "")                \
    P(soap::Opt<std::string>, IdVendedor, O, "")                   \
    P(soap::Opt<std::string>, NomeVendedor, O, "")                 \
    P(soap::Opt<std::string>, FoneVendedor, O, "")                 \
    P(soap::Opt<std::string>, EmailVendedor, O, "")                \
    P(soap::Opt<std::string>, NomeSupervisor, O, "")               \
    P(soap::Opt<std::string>, FoneSupervisor, O, "")               \
    P(soap::Opt<std::string>, EmailSupervisor, O, "")              \
    P(soap::Opt<std::string>, IdPromotor, O, "")                   \
    P(soap::Opt<std::string>, NomePromotor, O, "")                 \
    P(soap::Opt<std::string>, FonePromotor, O, "")                 \
    P(soap::Opt<std::string>, EmailPromotor, O, "")                \
    P(soap::Opt<std::string>, IdGerente, O, "")                    \
    P(soap::Opt<std::string>, NomeGerente, O, "")                  \
    P(soap::Opt<std::string>, FoneGerente, O, "")                  \
    P(soap::Opt<std::string>, EmailGerente, O, "")                 \
    P(soap::Opt<ArrayOfItem>, Itens, O, "")                        \
    P(std::int32_t, DivisaoEmpresarial, N, "")                     \
    P(soap::Opt<std::string>, NumeroOrdem, O, "")                  \
    P(std::int32_t, QtdCaixas, O, "")                              \
    P(bool, OrdemEspecial, O, "")                                  \
    P(std::int32_t, NumeroPedido, N, "")
// Sequencia is a std::uint8_t: 255 is the last line number that fits, and 256 stored in it becomes
// 0. Quantity, price and weights are always written and not nillable, whereas ValidoAte and
// FabricadoEm may be nil. Unit and total weights are separate columns and nothing here derives one
// from the other, so the caller keeps them in step.
#define RAVEX_Item(P)                                                \
    P(std::uint8_t, Sequencia, O, "")                                \
    P(soap::Opt<std::string>, Codigo, O, "")                         \
    P(soap::Opt<std::string>, Descricao, O, "")                      \
    P(soap::Opt<std::string>, Unidade, O, "")                        \
    P(std::unique_ptr<soap::TXSDecimal>, Quantidade, O, "")          \
    P(std::unique_ptr<soap::TXSDecimal>, ValorUnitario, O, "")       \
    P(std::unique_ptr<soap::TXSDecimal>, PesoUnitario, O, "")        \
    P(std::unique_ptr<soap::TXSDecimal>, PesoTotalBruto, O, "")      \
    P(std::unique_ptr<soap::TXSDecimal>, PesoTotalLiquido, O, "")    \
    P(std::unique_ptr<soap::TXSDecimal>, PesoLiquidoUnitario, O, "") \
    P(std::unique_ptr<soap::TXSDecimal>, CubagemUnitaria, O, "")     \
    P(soap::Opt<std::string>, Lote, O, "")                           \
    P(std::unique_ptr<soap::TXSDateTime>, ValidoAte, N, "")          \
    P(std::unique_ptr<soap::TXSDateTime>, FabricadoEm, N, "")        \
    P(std::int32_t, DiasValidade, O, "")
// A planned trip is a type of its own, not a Viagem: it has a numeric Id, a Status and totals, and
// its deliveries are EntregaPlanejada objects without invoices. Nothing here makes PesoTotal or
// QtdEntregas agree with the deliveries listed below them. DataConfirmacao may be nil; the
// creation and estimated dates may not. IdVeiculo is always written, while Placa can be left out.
#define RAVEX_ViagemPlanejada(P)                                  \
    P(std::int32_t, Id, O, "")                                    \
    P(soap::Opt<std::string>, Identificador, O, "")               \
    P(std::unique_ptr<soap::TXSDateTime>, DataCriacao, O, "")     \
    P(std::unique_ptr<soap::TXSDateTime>, DataEstimada, O, "")    \
    P(soap::Opt<std::string>, CodigoRota, O, "")                  \
    P(std::int32_t, IdVeiculo, O, "")                             \
    P(std::unique_ptr<soap::TXSDecimal>, PesoTotal, O, "")        \
    P(std::unique_ptr<soap::TXSDecimal>, PesoLiquidoTotal, O, "") \
    P(std::unique_ptr<soap::TXSDecimal>, CubagemTotal, O, "")     \
    P(std::unique_ptr<soap::TXSDecimal>, ValorTotal, O, "")       \
    P(std::int32_t, QtdCaixas, O, "")                             \
    P(std::int32_t, QtdEntregas, O, "")                           \
    P(std::unique_ptr<soap::TXSDateTime>, DataConfirmacao, N, "") \
    P(soap::Opt<std::string>, Observacoes, O, "")                 \
    P(std::int32_t, IdEmbarcador, N, "")                          \
    P(std::int32_t, IdUnidade, N, "")                             \
    P(std::int32_t, IdCooperativa, N, "")                         \
    P(std::int32_t, IdTransportadora, N, "")                      \
    P(std::int32_t, Status, O, "")                                \
    P(soap::Opt<std::string>, Placa, O, "")                       \
    P(soap::Opt<std::string>, CNPJUnidade, O, "")                 \
    P(soap::Opt<std::string>, OrdemEmbarque, O, "")               \
    P(soap::Opt<std::string>, Doca, O, "")                        \
    P(soap::Opt<ArrayOfEntregaPlanejada>, Entregas, O, "EntregaPlanejada")
// Holds no address and no invoices: the client is named by CodigoCliente alone. No row is
// nillable, so dates and totals are expected for each delivery. Sequencia is wider here than the
// std::int16_t of Entrega, so a value copied over to an Entrega can be cut.
#define RAVEX_EntregaPlanejada(P)                                  \
    P(std::int32_t, Id, O, "")                                     \
    P(std::unique_ptr<soap::TXSDateTime>, DataCriacao, O, "")      \
    P(soap::Opt<std::string>, CodigoCliente, O, "")                \
    P(std::int32_t, IdReferencia, O, "")                           \
    P(std::unique_ptr<soap::TXSDecimal>, PesoTotal, O, "")         \
    P(std::unique_ptr<soap::TXSDecimal>, PesoLiquidoTotal, O, "")  \
    P(std::unique_ptr<soap::TXSDecimal>, CubagemTotal, O, "")      \
    P(std::unique_ptr<soap::TXSDecimal>, ValorTotal, O, "")        \
    P(std::int32_t, QtdCaixas, O, "")                              \
    P(std::int32_t, Sequencia, O, "")                              \
    P(soap::Opt<std::string>, Observacoes, O, "")                  \
    P(std::int32_t, Status, O, "")                                 \
    P(std::unique_ptr<soap::TXSDateTime>, EstimativaInicio, O, "") \
    P(std::unique_ptr<soap::TXSDateTime>, EstimativaFim, O, "")
// Carries no numeric trip id: the texts Identificador and Placa, both optional, are the only link
// to a trip or vehicle.
#define RAVEX_RoteiroViagem(P)                                                  \
    P(soap::Opt<std::string>, Identificador, O, "")                             \
    P(soap::Opt<std::string>, Placa, O, "")                                     \
    P(soap::Opt<ArrayOfCoordenadaRoteiro>, Coordenadas, O, "CoordenadaRoteiro") \
    P(soap::Opt<std::string>, Observacoes, O, "")
// All three values are always written. The place of a point is given by the number Orderm besides
// its position in the array, so whoever reorders the array has to renumber the points too.
#define RAVEX_CoordenadaRoteiro(P)                         \
    P(std::unique_ptr<soap::TXSDecimal>, Latitude, O, "")  \
    P(std::unique_ptr<soap::TXSDecimal>, Longitude, O, "") \
    P(std::int32_t, Orderm, O, "")
// Shared by the imports of sellers, managers, supervisors and promoters. The operation called
// decides the role, since Cargo is free text. Each column is optional, so the type accepts an
// object with nothing filled in.
#define RAVEX_Pessoa(P)                       \
    P(soap::Opt<std::string>, Cargo, O, "")   \
    P(soap::Opt<std::string>, Celular, O, "") \
    P(soap::Opt<std::string>, Codigo, O, "")  \
    P(soap::Opt<std::string>, Email, O, "")   \
    P(soap::Opt<std::string>, Fone, O, "")    \
    P(soap::Opt<std::string>, Nome, O, "")
// The dates may be nil, so a driver who has not left needs no invented DataDemissao. Ativo and
// TempoServico are always written, which means a value goes out for them whether or not the caller
// chose one. CPF, CNH and the like are text, which keeps leading zeros.
#define RAVEX_Motorista(P)                                                   \
    P(soap::Opt<std::string>, Apelido, O, "")                                \
    P(soap::Opt<std::string>, Nome, O, "")                                   \
    P(soap::Opt<std::string>, Endereco, O, "")                               \
    P(soap::Opt<std::string>, Complemento, O, "")                            \
    P(soap::Opt<std::string>, Cep, O, "")                                    \
    P(soap::Opt<std::string>, Cidade, O, "")                                 \
    P(soap::Opt<std::string>, Estado, O, "")                                 \
    P(soap::Opt<std::string>, RG, O, "")                                     \
    P(soap::Opt<std::string>, CPF, O, "")                                    \
    P(soap::Opt<std::string>, CNH, O, "")                                    \
    P(soap::Opt<std::string>, Categoria, O, "")                              \
    P(soap::Opt<std::string>, TelefoneCasa, O, "")                           \
    P(soap::Opt<std::string>, Celular, O, "")                                \
    P(soap::Opt<std::string>, Email, O, "")                                  \
    P(std::unique_ptr<soap::TXSDateTime>, DataAdmissao, N, "")               \
    P(std::unique_ptr<soap::TXSDateTime>, DataDemissao, N, "")               \
    P(bool, Ativo, O, "")                                                    \
    P(std::unique_ptr<soap::TXSDateTime>, LicencaMotoristaVencimento, N, "") \
    P(std::unique_ptr<soap::TXSDateTime>, DataLicenca, N, "")                \
    P(soap::Opt<std::string>, NomePai, O, "")                                \
    P(soap::Opt<std::string>, NomeMae, O, "")                                \
    P(std::int32_t, TempoServico, O, "")                                     \
    P(std::unique_ptr<soap::TXSDateTime>, DataValidadeCNH, N, "")            \
    P(soap::Opt<std::string>, TelefoneTrabalho, O, "")
// The coordinates are neither optional nor nillable here, in contrast to Entrega, so the contract
// has no way to say that a client's position is unknown.
#define RAVEX_Cliente(P)                                   \
    P(std::unique_ptr<soap::TXSDecimal>, Latitude, O, "")  \
    P(std::unique_ptr<soap::TXSDecimal>, Longitude, O, "") \
    P(soap::Opt<std::string>, Nome, O, "")                 \
    P(soap::Opt<std::string>, Cidade, O, "")               \
    P(soap::Opt<std::string>, Codigo, O, "")               \
    P(soap::Opt<std::string>, Endereco, O, "")             \
    P(soap::Opt<std::string>, Email, O, "")                \
    P(soap::Opt<std::string>, Telefone, O, "")             \
    P(soap::Opt<std::string>, Cep, O, "")                  \
    P(soap::Opt<std::string>, Bairro, O, "")
// Unidade and Cooperativa are two separate bools, so the type allows both, one or neither to be
// set, and both are always written. Unidade is a flag here but a text in Item and Produto.
#define RAVEX_Transportadora(P)                    \
    P(soap::Opt<std::string>, Nome, O, "")         \
    P(soap::Opt<std::string>, NomeFantasia, O, "") \
    P(soap::Opt<std::string>, CNPJ, O, "")         \
    P(soap::Opt<std::string>, Endereco, O, "")     \
    P(soap::Opt<std::string>, Complemento, O, "")  \
    P(soap::Opt<std::string>, CEP, O, "")          \
    P(soap::Opt<std::string>, Cidade, O, "")       \
    P(soap::Opt<std::string>, Estado, O, "")       \
    P(soap::Opt<std::string>, Fone, O, "")         \
    P(soap::Opt<std::string>, Fax, O, "")          \
    P(soap::Opt<std::string>, Celular, O, "")      \
    P(soap::Opt<std::string>, Fone2, O, "")        \
    P(soap::Opt<std::string>, Email, O, "")        \
    P(soap::Opt<std::string>, Skype, O, "")        \
    P(soap::Opt<std::string>, Email2, O, "")       \
    P(soap::Opt<std::string>, EmailsPanico, O, "") \
    P(soap::Opt<std::string>, Observacoes, O, "")  \
    P(soap::Opt<std::string>, Website, O, "")      \
    P(bool, Unidade, O, "")                        \
    P(bool, Cooperativa, O, "")
// Weight, volume and value may each be nil, unlike the unit figures of Item. Status is a bare
// number and always written.
#define RAVEX_Produto(P)                                 \
    P(soap::Opt<std::string>, Codigo, O, "")             \
    P(soap::Opt<std::string>, Descricao, O, "")          \
    P(std::unique_ptr<soap::TXSDecimal>, Peso, N, "")    \
    P(std::unique_ptr<soap::TXSDecimal>, Cubagem, N, "") \
    P(std::unique_ptr<soap::TXSDecimal>, Valor, N, "")   \
    P(soap::Opt<std::string>, Unidade, O, "")            \
    P(std::int32_t, Status, O, "")
// Answer of the Importar calls, of the trip cancellations and of Autenticar. There is no separate
// success flag: the outcome has to be read from Id and Mensagem, and Mensagem may be absent.
#define RAVEX_Retorno2(P)                      \
    P(std::int32_t, Id, O, "")                 \
    P(soap::Opt<std::string>, Mensagem, O, "") \
    P(soap::Opt<std::string>, Identificador, O, "")
// Both RetornarStatusVeiculo and ConsultarPlacaDisponivel answer with this type, so the object
// alone does not tell which question was asked. CodigoStatus is the column to branch on, because
// the text Status is optional.
#define RAVEX_StatusVeiculo2(P)              \
    P(soap::Opt<std::string>, Placa, O, "")  \
    P(soap::Opt<std::string>, Status, O, "") \
    P(std::int32_t, CodigoStatus, O, "")
// Reason, sector and area are given here for the invoice and again on each returned item, and the
// two can differ. SerieNF is text although NotaFiscal.Serie is a number, so they need a conversion
// before they are compared.
#define RAVEX_Anomalia(P)                           \
    P(std::int32_t, TipoRetorno, O, "")             \
    P(soap::Opt<std::string>, SenhaControle, O, "") \
    P(soap::Opt<std::string>, CodigoMotivo, O, "")  \
    P(soap::Opt<std::string>, Motivo, O, "")        \
    P(std::int32_t, IdSetor, O, "")                 \
    P(soap::Opt<std::string>, Setor, O, "")         \
    P(std::int32_t, IdArea, O, "")                  \
    P(soap::Opt<std::string>, Area, O, "")          \
    P(soap::Opt<std::string>, Observacao, O, "")    \
    P(std::int32_t, IdUsuario, O, "")               \
    P(std::int32_t, IdOperador, O, "")              \
    P(soap::Opt<std::string>, LoginUsuario, O, "")  \
    P(soap::Opt<std::string>, Operador, O, "")      \
    P(soap::Opt<std::string>, NumeroViagem, O, "")  \
    P(soap::Opt<std::string>, CNPJUnidade, O, "")   \
    P(soap::Opt<std::string>, NumeroNF, O, "")      \
    P(soap::Opt<std::string>, SerieNF, O, "")       \
    P(soap::Opt<std::string>, Placa, O, "")         \
    P(std::int32_t, IdViagem, O, "")                \
    P(bool, DevolucaoContabil, O, "")               \
    P(soap::Opt<ArrayOfItemAnomalia>, ItensDevolvidos, O, "ItemAnomalia")
// Carries its own reason, sector and area, so a partial return can have another cause for each
// item. The quantity and both weights may be nil, which is not the same as 0 returned. There is no
// value or volume column; ItemDevolucao has those.
#define RAVEX_ItemAnomalia(P)                                         \
    P(soap::Opt<std::string>, Codigo, O, "")                          \
    P(std::unique_ptr<soap::TXSDecimal>, QtdeDevolvida, N, "")        \
    P(std::unique_ptr<soap::TXSDecimal>, PesoBrutoDevolvido, N, "")   \
    P(std::unique_ptr<soap::TXSDecimal>, PesoLiquidoDevolvido, N, "") \
    P(soap::Opt<std::string>, NFDevolucao, O, "")                     \
    P(soap::Opt<std::string>, SerieNFDevolucao, O, "")                \
    P(soap::Opt<std::string>, CodigoMotivo, O, "")                    \
    P(soap::Opt<std::string>, Motivo, O, "")                          \
    P(std::int32_t, IdSetor, O, "")                                   \
    P(soap::Opt<std::string>, Setor, O, "")                           \
    P(std::int32_t, IdArea, O, "")                                    \
    P(soap::Opt<std::string>, Area, O, "")
// A shorter relative of Anomalia, without sector, area, user or operator. It has NumeroNF but no
// series column, so the number alone does not separate two invoices that share it in different
// series.
#define RAVEX_RetornoDevolucao(P)                   \
    P(std::int32_t, TipoRetorno, O, "")             \
    P(soap::Opt<std::string>, SenhaControle, O, "") \
    P(soap::Opt<std::string>, CodigoMotivo, O, "")  \
    P(soap::Opt<std::string>, Motivo, O, "")        \
    P(soap::Opt<std::string>, NumeroViagem, O, "")  \
    P(soap::Opt<std::string>, CNPJUnidade, O, "")   \
    P(soap::Opt<std::string>, NumeroNF, O, "")      \
    P(soap::Opt<std::string>, Placa, O, "")         \
    P(std::int32_t, IdViagem, O, "")                \
    P(soap::Opt<ArrayOfItemDevolucao>, ItensDevolvidos, O, "ItemDevolucao")
// Adds value and volume to what ItemAnomalia measures, but gives no reason: that stands only on
// the parent RetornoDevolucao.
#define RAVEX_ItemDevolucao(P)                                        \
    P(soap::Opt<std::string>, Codigo, O, "")                          \
    P(std::unique_ptr<soap::TXSDecimal>, QtdeDevolvida, N, "")        \
    P(std::unique_ptr<soap::TXSDecimal>, ValorDevolvido, N, "")       \
    P(std::unique_ptr<soap::TXSDecimal>, PesoBrutoDevolvido, N, "")   \
    P(std::unique_ptr<soap::TXSDecimal>, PesoLiquidoDevolvido, N, "") \
    P(std::unique_ptr<soap::TXSDecimal>, CubagemDevolida, N, "")      \
    P(soap::Opt<std::string>, NFDevolucao, O, "")                     \
    P(soap::Opt<std::string>, SerieNFDevolucao, O, "")
// NotaFiscal is a text here, not an object of the class NotaFiscal, while Serie is a number as it
// is in that class. Neither of the two dates is marked nillable.
#define RAVEX_NotaEntregue(P)                                      \
    P(soap::Opt<std::string>, Identificador, O, "")                \
    P(std::int32_t, IdViagem, O, "")                               \
    P(soap::Opt<std::string>, Placa, O, "")                        \
    P(soap::Opt<std::string>, NotaFiscal, O, "")                   \
    P(std::int32_t, Serie, O, "")                                  \
    P(std::unique_ptr<soap::TXSDateTime>, InicioEntrega, O, "")    \
    P(std::unique_ptr<soap::TXSDateTime>, ConclusaoEntrega, O, "") \
    P(bool, EntregaManual, O, "")                                  \
    P(std::int32_t, IdOperador, O, "")                             \
    P(soap::Opt<std::string>, Operador, O, "")
// The figures are decimals with no unit in the table, so nothing here says whether a half is sent
// as 0.5 or as 50.
#define RAVEX_Indicadores(P)                                          \
    P(std::int32_t, TripId, O, "")                                    \
    P(std::unique_ptr<soap::TXSDecimal>, EfetividadeNF, O, "")        \
    P(std::unique_ptr<soap::TXSDecimal>, Devolucao, O, "")            \
    P(std::unique_ptr<soap::TXSDecimal>, Reentrega, O, "")            \
    P(std::unique_ptr<soap::TXSDecimal>, ViagensAprovadasFrio, O, "") \
    P(std::unique_ptr<soap::TXSDecimal>, Homologacao, O, "")          \
    P(std::unique_ptr<soap::TXSDecimal>, Largada, O, "")              \
    P(soap::Opt<std::string>, Motivo, O, "")

// The array types: A(class-side name, item class, XML name).
#define VORDA_RAVEX_ARRAYS(A)                                                                  \
    A(ArrayOfEntrega, Entrega, ArrayOfEntrega)                                                 \
    A(ArrayOfTable1, Table1, ArrayOfTable1)                                                    \
    A(ArrayOfDestinatarioProgramacao, DestinatarioProgramacao, ArrayOfDestinatarioProgramacao) \
    A(ArrayOfAnomalia2, Anomalia, ArrayOfAnomalia)                                             \
    A(ArrayOfAnomalia, Anomalia, ArrayOfAnomalia)                                              \
    A(ArrayOfItemAnomalia, ItemAnomalia, ArrayOfItemAnomalia)                                  \
    A(ArrayOfCoordenadaRoteiro, CoordenadaRoteiro, ArrayOfCoordenadaRoteiro)                   \
    A(ArrayOfEntregaPlanejada, EntregaPlanejada, ArrayOfEntregaPlanejada)                      \
    A(ArrayOfNotaEntregue2, NotaEntregue, ArrayOfNotaEntregue)                                 \
    A(ArrayOfNotaEntregue, NotaEntregue, ArrayOfNotaEntregue)                                  \
    A(ArrayOfIndicadores, Indicadores, ArrayOfIndicadores)                                     \
    A(ArrayOfNotaFiscal, NotaFiscal, ArrayOfNotaFiscal)                                        \
    A(ArrayOfItem, Item, ArrayOfItem)                                                          \
    A(ArrayOfItemDevolucao, ItemDevolucao, ArrayOfItemDevolucao)                               \
    A(ArrayOfRetornoDevolucao2, RetornoDevolucao, ArrayOfRetornoDevolucao)                     \
    A(ArrayOfRetornoDevolucao, RetornoDevolucao, ArrayOfRetornoDevolucao)

// The classes in registration order: C(class, XML name) for a complex type, E(element class, its
// complex type) right after the complex type it stands for.
#define VORDA_RAVEX_CLASSES(C, E)                                        \
    C(programacao, programacao)                                          \
    C(DestinatarioProgramacao, DestinatarioProgramacao)                  \
    C(sgrAdicionarProgramacaoResult, sgrAdicionarProgramacaoResult)      \
    C(sgrEditarProgramacaoResult, sgrEditarProgramacaoResult)            \
    C(ReturnDataset, ReturnDataset)                                      \
    C(ReturnDataset2, ReturnDataset)                                     \
    C(sgrCancelaProgramacaoResult2, sgrCancelaProgramacaoResult)         \
    E(sgrCancelaProgramacaoResult, sgrCancelaProgramacaoResult2)         \
    C(sgrRetornaReservasClienteResult2, sgrRetornaReservasClienteResult) \
    E(sgrRetornaReservasClienteResult, sgrRetornaReservasClienteResult2) \
    C(sgrRetornaReservasCliente, sgrRetornaReservasCliente)              \
    C(Table1, Table1)                                                    \
    C(Viagem, Viagem)                                                    \
    C(Entrega, Entrega)                                                  \
    C(NotaFiscal, NotaFiscal)                                            \
    C(Item, Item)                                                        \
    C(ViagemPlanejada, ViagemPlanejada)                                  \
    C(EntregaPlanejada, EntregaPlanejada)                                \
    C(RoteiroViagem, RoteiroViagem)                                      \
    C(CoordenadaRoteiro, CoordenadaRoteiro)                              \
    C(Pessoa, Pessoa)                                                    \
    C(Motorista, Motorista)                                              \
    C(Cliente, Cliente)                                                  \
    C(Transportadora, Transportadora)                                    \
    C(Produto, Produto)                                                  \
    C(Retorno2, Retorno)                                                 \
    E(Retorno, Retorno2)                                                 \
    C(StatusVeiculo2, StatusVeiculo)                                     \
    E(StatusVeiculo, StatusVeiculo2)                                     \
    C(Anomalia, Anomalia)                                                \
    C(ItemAnomalia, ItemAnomalia)                                        \
    C(RetornoDevolucao, RetornoDevolucao)                                \
    C(ItemDevolucao, ItemDevolucao)                                      \
    C(NotaEntregue, NotaEntregue)                                        \
    C(Indicadores, Indicadores)

// Both kinds of list entry hand over two names and only the first is used, so this one macro
// serves complex types and element classes alike.
#define VORDA_RAVEX_FORWARD_(Classe, Xml) class Classe;
// Expands to nothing. It is given to a pass that must skip the element classes, as the StaticClass
// definitions in the .cpp do, because an element class takes that function from its base.
#define VORDA_RAVEX_NO_ELEMENT_(Classe, Base)
// An alias and not a new class: ArrayOfAnomalia2 and ArrayOfAnomalia are the same C++ type,
// soap::ObjectArray<Anomalia>. They can be assigned to each other, and two overloads that differ
// only in them would clash.
#define VORDA_RAVEX_ARRAY_(Nome, Item, Xml) using Nome = soap::ObjectArray<Item>;
// RAVEX_##Classe picks the table by pasting the class name, so an entry in the class list without
// a table of that exact name does not compile. RAVEX_Viagem, for example, supplies the members of
// Viagem.
#define VORDA_RAVEX_DECLARE_(Classe, Xml)    \
    class Classe : public soap::TRemotable { \
        VORDA_SOAP_CLASS_DECLARED(Classe)    \
        VORDA_SOAP_MEMBERS(RAVEX_##Classe)   \
    };
// Adds no member, so a Retorno has just the fields of Retorno2 and converts to it, but not the
// other way round. Base must be complete at this point, which is why the class list puts each E
// entry after the C entry of its base.
#define VORDA_RAVEX_DECLARE_ELEMENT_(Classe, Base) \
    class Classe : public Base {};

// The order of the three passes matters. The aliases name classes that are not yet defined, and
// programacao, first in the list, already uses the array of DestinatarioProgramacao. So the
// classes have to be declared before the aliases, and the aliases before the class bodies.
VORDA_RAVEX_CLASSES(VORDA_RAVEX_FORWARD_, VORDA_RAVEX_FORWARD_)
VORDA_RAVEX_ARRAYS(VORDA_RAVEX_ARRAY_)
VORDA_RAVEX_CLASSES(VORDA_RAVEX_DECLARE_, VORDA_RAVEX_DECLARE_ELEMENT_)

// The SOAP binding: contracts travel as the complex-type classes.
class SiviraFullWebServiceSoap {
public:
    static constexpr std::string_view kInterfaceName = "SiviraFullWebServiceSoap";
    static constexpr std::string_view kGuid = "";

    virtual ~SiviraFullWebServiceSoap() = default;
    // Arguments and result type are the same as for sgrAdicionarProgramacao, so only the operation
    // called tells the two requests apart.
    virtual std::unique_ptr<sgrAdicionarProgramacaoResult> sgrImportarProgramacao(
        const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade, std::int32_t IdUnidade,
        const programacao& /*programacao*/) = 0;
    // The unit is given twice, as CNPJUnidade and as IdUnidade. Nothing in the signature ties them
    // together, so the caller has to make them agree.
    virtual std::unique_ptr<sgrAdicionarProgramacaoResult> sgrAdicionarProgramacao(
        const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade, std::int32_t IdUnidade,
        const programacao& /*programacao*/) = 0;
    // What to cancel is named by cdProgramacao, not by a programacao object. The last four
    // arguments are all strings, so exchanging the reason and its detail text compiles without a
    // warning.
    virtual std::unique_ptr<sgrCancelaProgramacaoResult2> sgrCancelaProgramacao(
        const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade, std::int32_t IdUnidade,
        const std::string& cdProgramacao, const std::string& cdMotivoCancelaProg,
        const std::string& dsDetalhamentoCancela, const std::string& dsEmail) = 0;
    // There is no separate key argument: what is edited can be told only from the contents of the
    // programacao passed in.
    virtual std::unique_ptr<sgrEditarProgramacaoResult> sgrEditarProgramacao(const std::string& Login,
                                                                             const std::string& Senha,
                                                                             const std::string& CNPJUnidade,
                                                                             std::int32_t IdUnidade,
                                                                             const programacao& /*programacao*/) = 0;
    // The period goes as two date objects by reference, so both have to exist. Inside this class
    // the method name hides the contract class of the same name, which would need its namespace
    // here.
    virtual std::unique_ptr<sgrRetornaReservasClienteResult2> sgrRetornaReservasCliente(
        const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade, std::int32_t IdUnidade,
        const soap::TXSDateTime& dtInicial, const soap::TXSDateTime& dtFinal) = 0;
    // Returns a Retorno2 and no session object. Each of the other methods takes Login and Senha
    // again, so no signature here depends on an earlier Autenticar.
    virtual std::unique_ptr<Retorno2> Autenticar(const std::string& Login, const std::string& Senha) = 0;
    // Sends the whole Viagem tree at once; deliveries, invoices and items have no import call of
    // their own in this interface.
    virtual std::unique_ptr<Retorno2> ImportarViagem(const std::string& Login, const std::string& Senha,
                                                     const Viagem& /*Viagem*/) = 0;
    // The role comes from the method alone: the same Pessoa could go to ImportarGerente,
    // ImportarSupervisor or ImportarPromotor and the compiler would not object.
    virtual std::unique_ptr<Retorno2> ImportarVendedor(const std::string& Login, const std::string& Senha,
                                                       const Pessoa& Vendedor) = 0;
    virtual std::unique_ptr<Retorno2> ImportarGerente(const std::string& Login, const std::string& Senha,
                                                      const Pessoa& Gerente) = 0;
    virtual std::unique_ptr<Retorno2> ImportarSupervisor(const std::string& Login, const std::string& Senha,
                                                         const Pessoa& Supervisor) = 0;
    virtual std::unique_ptr<Retorno2> ImportarPromotor(const std::string& Login, const std::string& Senha,
                                                       const Pessoa& Promotor) = 0;
    virtual std::unique_ptr<Retorno2> ImportarMotorista(const std::string& Login, const std::string& Senha,
                                                        const Motorista& /*Motorista*/) = 0;
    // The one method here without a result, so a caller gets neither an Id nor a Mensagem to
    // check.
    virtual void GravarLog(const std::string& Login, const std::string& Senha, const std::string& Texto,
                           const std::string& Arquivo) = 0;
    virtual std::unique_ptr<Retorno2> ImportarCliente(const std::string& Login, const std::string& Senha,
                                                      const Cliente& /*Cliente*/) = 0;
    virtual std::unique_ptr<Retorno2> ImportarTransportadora(const std::string& Login, const std::string& Senha,
                                                             const Transportadora& /*Transportadora*/) = 0;
    virtual std::unique_ptr<Retorno2> ImportarProduto(const std::string& Login, const std::string& Senha,
                                                      const Produto& /*Produto*/) = 0;
    // The list is returned by value and without a Retorno2 around it, so the answer has no message
    // field that could explain an empty list.
    virtual ArrayOfRetornoDevolucao2 RetornarViagemDevolucao(const std::string& Login, const std::string& Senha,
                                                             const std::string& CNPJEmissor, bool viagemFechadas,
                                                             bool viagensCanceladas, std::int32_t periodoHoras) = 0;
    // The signature asks for both the number and the text identifier of the trip. Anomalia is a
    // plain string here, not an object of the contract class Anomalia.
    virtual std::unique_ptr<Retorno2> CancelarViagem(const std::string& Login, const std::string& Senha,
                                                     std::int32_t IdViagem, const std::string& Identificador,
                                                     const std::string& Cnpj, const std::string& Anomalia) = 0;
    // Found only in this interface; the GET and POST ones have no such call. TipoRetorno and
    // CNPJTransportadora are neighbouring strings, and InicioPeriodo and FimPeriodo neighbouring
    // dates, so an exchange within either pair compiles.
    virtual ArrayOfIndicadores ConsultaIndicadores(const std::string& Login, const std::string& Senha,
                                                   std::int32_t IdUnidade, const std::string& TipoRetorno,
                                                   const std::string& CNPJTransportadora,
                                                   const soap::TXSDateTime& InicioPeriodo,
                                                   const soap::TXSDateTime& FimPeriodo) = 0;
    virtual std::unique_ptr<Retorno2> ImportarRoteiroViagem(const std::string& Login, const std::string& Senha,
                                                            const RoteiroViagem& Roteiro) = 0;
    // Takes the same arguments as RetornarViagemDevolucao but answers with Anomalia records, which
    // add sector, operator and invoice series to what RetornoDevolucao holds.
    virtual ArrayOfAnomalia2 RetornarAnomalias(const std::string& Login, const std::string& Senha,
                                               const std::string& CNPJEmissor, bool viagemFechadas,
                                               bool viagensCanceladas, std::int32_t periodoHoras) = 0;
    // Has no flag for cancelled trips. With one argument fewer, a call copied from
    // RetornarAnomalias fails to compile instead of shifting the meaning of its arguments.
    virtual ArrayOfNotaEntregue2 RetornarNFsEntregues(const std::string& Login, const std::string& Senha,
                                                      const std::string& CNPJEmissor, bool viagemFechadas,
                                                      std::int32_t periodoHoras) = 0;
    virtual std::unique_ptr<StatusVeiculo2> RetornarStatusVeiculo(const std::string& Login, const std::string& Senha,
                                                                  const std::string& Placa) = 0;
    virtual std::unique_ptr<StatusVeiculo2> ConsultarPlacaDisponivel(const std::string& Login, const std::string& Senha,
                                                                     const std::string& Placa) = 0;
    // Takes the same Viagem type as ImportarViagem, so only the choice of operation says that the
    // trip is invoiced.
    virtual std::unique_ptr<Retorno2> ImportarViagemFaturada(const std::string& Login, const std::string& Senha,
                                                             const Viagem& /*Viagem*/) = 0;
    virtual std::unique_ptr<Retorno2> ImportarViagemPlanejada(const std::string& Login, const std::string& Senha,
                                                              const ViagemPlanejada& /*ViagemPlanejada*/) = 0;
    // Differs from CancelarViagem in having no Cnpj argument, so the fifth argument is Anomalia
    // here and Cnpj there.
    virtual std::unique_ptr<Retorno2> CancelarViagemPlanejada(const std::string& Login, const std::string& Senha,
                                                              std::int32_t IdViagem, const std::string& Identificador,
                                                              const std::string& Anomalia) = 0;
};

// The HTTP GET and POST bindings: every parameter as text, the element classes and the
// un-numbered arrays as results.
class SiviraFullWebServiceHttpGet {
public:
    static constexpr std::string_view kInterfaceName = "SiviraFullWebServiceHttpGet";
    static constexpr std::string_view kGuid = "";

    virtual ~SiviraFullWebServiceHttpGet() = default;
    // IdUnidade is text in this binding and a std::int32_t in the SOAP one, so the caller does the
    // conversion. With eight strings in a row, the compiler cannot notice exchanged arguments.
    virtual std::unique_ptr<sgrCancelaProgramacaoResult> sgrCancelaProgramacao(
        const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade,
        const std::string& IdUnidade, const std::string& cdProgramacao, const std::string& cdMotivoCancelaProg,
        const std::string& dsDetalhamentoCancela, const std::string& dsEmail) = 0;
    // The two dates are strings and the signature fixes no format for them, whereas the SOAP
    // binding takes soap::TXSDateTime.
    virtual std::unique_ptr<sgrRetornaReservasClienteResult> sgrRetornaReservasCliente(
        const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade,
        const std::string& IdUnidade, const std::string& dtInicial, const std::string& dtFinal) = 0;
    // Retorno derives from Retorno2, so code written to read a Retorno2 can read this result as
    // well.
    virtual std::unique_ptr<Retorno> Autenticar(const std::string& Login, const std::string& Senha) = 0;
    virtual void GravarLog(const std::string& Login, const std::string& Senha, const std::string& Texto,
                           const std::string& Arquivo) = 0;
    // The two flags and the period have to be turned into text by the caller, and the signature
    // fixes no spelling for true or false.
    virtual ArrayOfRetornoDevolucao RetornarViagemDevolucao(const std::string& Login, const std::string& Senha,
                                                            const std::string& CNPJEmissor,
                                                            const std::string& viagemFechadas,
                                                            const std::string& viagensCanceladas,
                                                            const std::string& periodoHoras) = 0;
    // IdViagem is a string here and stands next to Identificador, also a string, so exchanging the
    // two compiles; in the SOAP interface their types differ.
    virtual std::unique_ptr<Retorno> CancelarViagem(const std::string& Login, const std::string& Senha,
                                                    const std::string& IdViagem, const std::string& Identificador,
                                                    const std::string& Cnpj, const std::string& Anomalia) = 0;
    // The same C++ type as the ArrayOfAnomalia2 of the SOAP interface, so one function can process
    // the answers of both.
    virtual ArrayOfAnomalia RetornarAnomalias(const std::string& Login, const std::string& Senha,
                                              const std::string& CNPJEmissor, const std::string& viagemFechadas,
                                              const std::string& viagensCanceladas,
                                              const std::string& periodoHoras) = 0;
    virtual ArrayOfNotaEntregue RetornarNFsEntregues(const std::string& Login, const std::string& Senha,
                                                     const std::string& CNPJEmissor, const std::string& viagemFechadas,
                                                     const std::string& periodoHoras) = 0;
    virtual std::unique_ptr<StatusVeiculo> RetornarStatusVeiculo(const std::string& Login, const std::string& Senha,
                                                                 const std::string& Placa) = 0;
    virtual std::unique_ptr<StatusVeiculo> ConsultarPlacaDisponivel(const std::string& Login, const std::string& Senha,
                                                                    const std::string& Placa) = 0;
    // A planned trip can be cancelled through this interface but not sent, since the import calls
    // have no counterpart here.
    virtual std::unique_ptr<Retorno> CancelarViagemPlanejada(const std::string& Login, const std::string& Senha,
                                                             const std::string& IdViagem,
                                                             const std::string& Identificador,
                                                             const std::string& Anomalia) = 0;
};

// Declares the same operations with the same signatures as the GET interface but shares no base
// class with it. An implementation of one cannot be used as the other, and a signature changed
// there has to be changed here by hand. The calls that take contract objects are in neither.
class SiviraFullWebServiceHttpPost {
public:
    static constexpr std::string_view kInterfaceName = "SiviraFullWebServiceHttpPost";
    static constexpr std::string_view kGuid = "";

    virtual ~SiviraFullWebServiceHttpPost() = default;
    // The result class derives from the sgrCancelaProgramacaoResult2 that the SOAP interface
    // returns, so Codigo and Mensagem are read in the same way.
    virtual std::unique_ptr<sgrCancelaProgramacaoResult> sgrCancelaProgramacao(
        const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade,
        const std::string& IdUnidade, const std::string& cdProgramacao, const std::string& cdMotivoCancelaProg,
        const std::string& dsDetalhamentoCancela, const std::string& dsEmail) = 0;
    virtual std::unique_ptr<sgrRetornaReservasClienteResult> sgrRetornaReservasCliente(
        const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade,
        const std::string& IdUnidade, const std::string& dtInicial, const std::string& dtFinal) = 0;
    virtual std::unique_ptr<Retorno> Autenticar(const std::string& Login, const std::string& Senha) = 0;
    virtual void GravarLog(const std::string& Login, const std::string& Senha, const std::string& Texto,
                           const std::string& Arquivo) = 0;
    virtual ArrayOfRetornoDevolucao RetornarViagemDevolucao(const std::string& Login, const std::string& Senha,
                                                            const std::string& CNPJEmissor,
                                                            const std::string& viagemFechadas,
                                                            const std::string& viagensCanceladas,
                                                            const std::string& periodoHoras) = 0;
    virtual std::unique_ptr<Retorno> CancelarViagem(const std::string& Login, const std::string& Senha,
                                                    const std::string& IdViagem, const std::string& Identificador,
                                                    const std::string& Cnpj, const std::string& Anomalia) = 0;
    // The period is the last argument and goes as text, so a caller holding the number 24 passes
    // "24".
    virtual ArrayOfAnomalia RetornarAnomalias(const std::string& Login, const std::string& Senha,
                                              const std::string& CNPJEmissor, const std::string& viagemFechadas,
                                              const std::string& viagensCanceladas,
                                              const std::string& periodoHoras) = 0;
    virtual ArrayOfNotaEntregue RetornarNFsEntregues(const std::string& Login, const std::string& Senha,
                                                     const std::string& CNPJEmissor, const std::string& viagemFechadas,
                                                     const std::string& periodoHoras) = 0;
    virtual std::unique_ptr<StatusVeiculo> RetornarStatusVeiculo(const std::string& Login, const std::string& Senha,
                                                                 const std::string& Placa) = 0;
    virtual std::unique_ptr<StatusVeiculo> ConsultarPlacaDisponivel(const std::string& Login, const std::string& Senha,
                                                                    const std::string& Placa) = 0;
    virtual std::unique_ptr<Retorno> CancelarViagemPlanejada(const std::string& Login, const std::string& Senha,
                                                             const std::string& IdViagem,
                                                             const std::string& Identificador,
                                                             const std::string& Anomalia) = 0;
};

// The service namespace: "http://", the provider's host (the setting VORDA_RAVEX_SOAP_HOST, read
// when the library loads; unset, kHostNaoConfigurado) and "/sivirafull/Service.asmx".
inline constexpr std::string_view kHostNaoConfigurado = "ravex-soap-host-nao-configurado.invalid";
// Reads the setting at each call and returns a fresh string. The registration calls it once and
// reuses the result, so a setting changed afterwards does not alter the names already registered.
// An unset host falls under the reserved top-level domain .invalid, which does not resolve to a
// real server.
std::string NamespaceServico();

// Makes the interfaces, classes and arrays known to the SOAP registries, so it has to run before
// they are looked up there and after the host setting is in place.
void WSIntegracaoRavexInitialization();
// Hands over to the same counter that WSIntegracaoRavexInitialization uses and names no
// registration itself.
void WSIntegracaoRavexFinalization();

}  // namespace vorda::monitoramento::WSIntegracaoRavex
