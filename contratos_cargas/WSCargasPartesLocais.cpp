// The property tables of parties (people, companies) and places: each class's
// properties in wire order, with their occurrence.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

namespace embarcador_pessoas {

// Builds the constant property tables for people, companies, branches, drivers, addresses and
// places, one per class, each reached through that class's StaticClass(). The first call passes
// the rows to soap::Describe and keeps the result in a function-local static; later calls return a
// reference to that same object. Rows in every table here follow the character codes of the
// property names, capitals before small letters, and that sequence is the wire order. Namespaces
// are closed and reopened between classes because each StaticClass() must be defined in its
// class's own or an enclosing namespace.
VORDA_SOAP_CLASS_DEFINED(Pessoa2)
const soap::ClassInfo& Pessoa2::StaticClass()
{
    // Similar-looking switches do not share one option: ExigeAgendamento and GerarCIOT may be nil,
    // while ExigirNumeroControleCliente and InativarCliente may not. Look up the row instead of
    // inferring it from the name, and give nil its own branch for the nillable ones.
    static const auto info = soap::Describe<Pessoa2>({
        VORDA_SOAP_PROP(Pessoa2, AdicionarComoOutroEndereco),
        VORDA_SOAP_PROP(Pessoa2, AtualizarEnderecoPessoa),
        VORDA_SOAP_PROP(Pessoa2, CNAE, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, CPFCNPJ, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, Cliente),
        VORDA_SOAP_PROP(Pessoa2, ClienteExterior),
        VORDA_SOAP_PROP(Pessoa2, Codigo, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, CodigoAtividade),
        VORDA_SOAP_PROP(Pessoa2, CodigoCategoria, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, CodigoDocumento, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, CodigoDocumentoFornecedor, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, DadosBancarios, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, Email, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, EmailFatura, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, Endereco, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, ExigeAgendamento, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, ExigirNumeroControleCliente),
        VORDA_SOAP_PROP(Pessoa2, ExigirNumeroNumeroReferenciaCliente),
        VORDA_SOAP_PROP(Pessoa2, Fornecedor),
        VORDA_SOAP_PROP(Pessoa2, GerarCIOT, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, GrupoPessoa, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, IM, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, InativarCliente),
        VORDA_SOAP_PROP(Pessoa2, IndicadorIE, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, MesoRegiao, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, NaoEObrigatorioInformarNfeNaColeta, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, NaoEnviarParaDocsys),
        VORDA_SOAP_PROP(Pessoa2, NaoExigePreenchimentoDeChecklistEntrega, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, NomeFantasia, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, NumeroCUITRUIT, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, NumeroCartaoCIOT, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, Observacao, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, ParametroRateioFormulaExclusivo),
        VORDA_SOAP_PROP(Pessoa2, RGIE, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, RNTRC, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, RaioEmMetros),
        VORDA_SOAP_PROP(Pessoa2, RazaoSocial, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, RegimeTributario),
        VORDA_SOAP_PROP(Pessoa2, TipoEmissaoCTeDocumentosExclusivo),
        VORDA_SOAP_PROP(Pessoa2, TipoFavorecidoCIOT, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, TipoPagamentoCIOT, soap::xoNillable),
        VORDA_SOAP_PROP(Pessoa2, TipoPessoa),
    });
    return info;
}

// Ativo is nillable here although it is not in Filial4 or Motorista5, so a company can arrive with
// its active state unstated, which is not the same as inactive. SimplesNacional and
// RegimeTributario have no such nil state.
VORDA_SOAP_CLASS_DEFINED(Empresa3)
const soap::ClassInfo& Empresa3::StaticClass()
{
    // CNPJ precedes Certificado, and RNTRC precedes RazaoSocial, because a capital second letter
    // has a lower character code than a small one. Atividade precedes Ativo since the names first
    // differ at i against o.
    static const auto info = soap::Describe<Empresa3>({
        VORDA_SOAP_PROP(Empresa3, Atividade),
        VORDA_SOAP_PROP(Empresa3, Ativo, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa3, CNPJ, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa3, Certificado, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa3, CodigoDocumento, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa3, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa3, DadosBancarios, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa3, Emails, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa3, EmissaoDocumentosForaDoSistema),
        VORDA_SOAP_PROP(Empresa3, Endereco, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa3, IE, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa3, InscricaoMunicipal, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa3, InscricaoST, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa3, LiberacaoParaPagamentoAutomatico),
        VORDA_SOAP_PROP(Empresa3, NomeFantasia, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa3, RNTRC, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa3, RazaoSocial, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa3, RegimeTributario),
        VORDA_SOAP_PROP(Empresa3, SimplesNacional),
    });
    return info;
}

}  // namespace embarcador_pessoas

namespace objetos_de_valor {

// This class is separate from Empresa3, in another namespace and with its own property names: it
// has Email and InscricaoEstadual where the other has Emails and IE. Rows cannot be moved between
// the two tables unchanged, and code that converts one into the other has to map such names one by
// one.
VORDA_SOAP_CLASS_DEFINED(Empresa4)
const soap::ClassInfo& Empresa4::StaticClass()
{
    // InscricaoEstadual comes before Inscricao_ST because capital E (69) has a lower code than the
    // underscore (95). Among the status rows only Status is nillable; StatusEmail,
    // StatusEmailAdministrativo and StatusEmailContador are not, even though the e-mail properties
    // they are named after may themselves be nil.
    static const auto info = soap::Describe<Empresa4>({
        VORDA_SOAP_PROP(Empresa4, ANTT, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, Bairro, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, CEP, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, CNAE, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, CNPJ, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, CodigoIBGECidade),
        VORDA_SOAP_PROP(Empresa4, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, Complemento, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, Contato, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, DataEmissaoANTT, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, DataFinalCertificado, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, DataInicialCertificado, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, DataValidadeANTT, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, Email, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, EmailAdministrativo, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, EmailContador, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, Endereco, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, Fax, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, InscricaoEstadual, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, Inscricao_ST, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, NomeContador, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, NomeFantasia, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, Numero, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, OptanteSimplesNacional, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, RazaoSocial, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, Responsavel, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, SenhaCertificado, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, SerieCertificado, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, Status, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, StatusEmail),
        VORDA_SOAP_PROP(Empresa4, StatusEmailAdministrativo),
        VORDA_SOAP_PROP(Empresa4, StatusEmailContador),
        VORDA_SOAP_PROP(Empresa4, Suframa, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, Telefone, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, TelefoneContador, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, TelefoneContato, soap::xoNillable),
        VORDA_SOAP_PROP(Empresa4, TipoInclusaoPedagioBaseCalculoICMS),
    });
    return info;
}

}  // namespace objetos_de_valor

namespace embarcador_pessoas {

// The account type is the only row without the nillable option, so bank details can be present as
// an object while the bank, branch and account number are all nil. A non-nil DadosBancarios in
// Pessoa2 or Empresa3 is no proof that an account is filled in.
VORDA_SOAP_CLASS_DEFINED(DadosBancarios2)
const soap::ClassInfo& DadosBancarios2::StaticClass()
{
    static const auto info = soap::Describe<DadosBancarios2>({
        VORDA_SOAP_PROP(DadosBancarios2, Agencia, soap::xoNillable),
        VORDA_SOAP_PROP(DadosBancarios2, Banco, soap::xoNillable),
        VORDA_SOAP_PROP(DadosBancarios2, DigitoAgencia, soap::xoNillable),
        VORDA_SOAP_PROP(DadosBancarios2, NumeroConta, soap::xoNillable),
        VORDA_SOAP_PROP(DadosBancarios2, PortadorConta, soap::xoNillable),
        VORDA_SOAP_PROP(DadosBancarios2, TipoContaBanco),
    });
    return info;
}

}  // namespace embarcador_pessoas

namespace embarcador_filial {

// CodigoIntegracao and CNPJ may both be nil, so neither is a guaranteed key for a branch. Ativo,
// CodigoAtividade and TipoFilial carry no nillable option.
VORDA_SOAP_CLASS_DEFINED(Filial4)
const soap::ClassInfo& Filial4::StaticClass()
{
    static const auto info = soap::Describe<Filial4>({
        VORDA_SOAP_PROP(Filial4, Ativo),
        VORDA_SOAP_PROP(Filial4, CNPJ, soap::xoNillable),
        VORDA_SOAP_PROP(Filial4, CodigoAtividade),
        VORDA_SOAP_PROP(Filial4, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Filial4, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(Filial4, Endereco, soap::xoNillable),
        VORDA_SOAP_PROP(Filial4, TipoFilial),
    });
    return info;
}

}  // namespace embarcador_filial

namespace objetos_de_valor {

// Unlike Filial4, this branch class has a Codigo row, and that is its only row without the
// nillable option. The two classes overlap in CNPJ alone, which may be nil in both, so matching a
// branch across them needs a nil check first.
VORDA_SOAP_CLASS_DEFINED(Filial3)
const soap::ClassInfo& Filial3::StaticClass()
{
    static const auto info = soap::Describe<Filial3>({
        VORDA_SOAP_PROP(Filial3, CNPJ, soap::xoNillable),
        VORDA_SOAP_PROP(Filial3, Codigo),
        VORDA_SOAP_PROP(Filial3, NomeFantasia, soap::xoNillable),
        VORDA_SOAP_PROP(Filial3, RazaoSocial, soap::xoNillable),
    });
    return info;
}

// Codigo, Ativo and Excluir cannot be nil, but CPF and Nome can. Ativo and Excluir are independent
// rows, so the table permits every combination of the two, and a reader should not derive one from
// the other.
VORDA_SOAP_CLASS_DEFINED(Motorista5)
const soap::ClassInfo& Motorista5::StaticClass()
{
    static const auto info = soap::Describe<Motorista5>({
        VORDA_SOAP_PROP(Motorista5, Ativo),
        VORDA_SOAP_PROP(Motorista5, CPF, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista5, Codigo),
        VORDA_SOAP_PROP(Motorista5, Excluir),
        VORDA_SOAP_PROP(Motorista5, Nome, soap::xoNillable),
    });
    return info;
}

}  // namespace objetos_de_valor

namespace embarcador_localidade {

// All rows here are nillable, so an address object may be present and yet hold no usable value.
// Checking that the object exists is not enough; each part, Cidade included, needs its own check
// before it is used.
VORDA_SOAP_CLASS_DEFINED(Endereco2)
const soap::ClassInfo& Endereco2::StaticClass()
{
    // Sorting by character code puts DDDTelefone before DadosComplementares, and CEP before
    // CEPSemFormato because the shorter name is a prefix of the longer. Latitude and Longitude may
    // be nil here, whereas the rows of the same names in Cliente2 may not.
    static const auto info = soap::Describe<Endereco2>({
        VORDA_SOAP_PROP(Endereco2, Bairro, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, CEP, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, CEPSemFormato, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, Cidade, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, CodigoTelefonicoPais, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, Complemento, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, DDDTelefone, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, DadosComplementares, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, EnderecoConcatenado, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, InscricaoEstadual, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, Latitude, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, Logradouro, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, Longitude, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, Numero, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, Telefone, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, Telefone2, soap::xoNillable),
        VORDA_SOAP_PROP(Endereco2, UF, soap::xoNillable),
    });
    return info;
}

// Bairro and Complemento exist both here and in Endereco2, as separate nillable properties of
// separate classes. Setting one leaves the other untouched, so code that fills an address has to
// choose deliberately which object it writes to.
VORDA_SOAP_CLASS_DEFINED(EnderecoDadosComplementares2)
const soap::ClassInfo& EnderecoDadosComplementares2::StaticClass()
{
    static const auto info = soap::Describe<EnderecoDadosComplementares2>({
        VORDA_SOAP_PROP(EnderecoDadosComplementares2, Bairro, soap::xoNillable),
        VORDA_SOAP_PROP(EnderecoDadosComplementares2, Complemento, soap::xoNillable),
        VORDA_SOAP_PROP(EnderecoDadosComplementares2, Endereco, soap::xoNillable),
        VORDA_SOAP_PROP(EnderecoDadosComplementares2, NumeroLote, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_localidade

namespace objetos_de_valor {

// Codigo and IBGE are separate rows, both without the nillable option, as is Atualizar. Pais and
// Regiao may be nil, so code going from a place to its country or region has to check at that
// step.
VORDA_SOAP_CLASS_DEFINED(Localidade2)
const soap::ClassInfo& Localidade2::StaticClass()
{
    static const auto info = soap::Describe<Localidade2>({
        VORDA_SOAP_PROP(Localidade2, Atualizar),
        VORDA_SOAP_PROP(Localidade2, Codigo),
        VORDA_SOAP_PROP(Localidade2, CodigoDocumento, soap::xoNillable),
        VORDA_SOAP_PROP(Localidade2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Localidade2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(Localidade2, IBGE),
        VORDA_SOAP_PROP(Localidade2, Pais, soap::xoNillable),
        VORDA_SOAP_PROP(Localidade2, Regiao, soap::xoNillable),
        VORDA_SOAP_PROP(Localidade2, SiglaUF, soap::xoNillable),
    });
    return info;
}

}  // namespace objetos_de_valor

namespace embarcador_localidade {

// Two rows concern the region's hub place, and they differ: its integration code may be nil, its
// IBGE code may not. Where the integration code is nil, IBGELocalidadePolo is the row left for
// finding the place.
VORDA_SOAP_CLASS_DEFINED(Regiao2)
const soap::ClassInfo& Regiao2::StaticClass()
{
    static const auto info = soap::Describe<Regiao2>({
        VORDA_SOAP_PROP(Regiao2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Regiao2, CodigoIntegracaoLocalidadePolo, soap::xoNillable),
        VORDA_SOAP_PROP(Regiao2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(Regiao2, IBGELocalidadePolo),
    });
    return info;
}

// The country code is the row without the nillable option; name and abbreviation may both be nil.
// Key lookups on CodigoPais and keep the other two for display.
VORDA_SOAP_CLASS_DEFINED(Pais2)
const soap::ClassInfo& Pais2::StaticClass()
{
    static const auto info = soap::Describe<Pais2>({
        VORDA_SOAP_PROP(Pais2, CodigoPais),
        VORDA_SOAP_PROP(Pais2, NomePais, soap::xoNillable),
        VORDA_SOAP_PROP(Pais2, SiglaPais, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_localidade

namespace embarcador_logistica {

// All five rows accept nil, so a border crossing has no property that is certain to identify it.
// Code has to handle the case where CodigoFronteiraEmbarcador and CodigoIntegracao are both nil.
VORDA_SOAP_CLASS_DEFINED(Fronteira2)
const soap::ClassInfo& Fronteira2::StaticClass()
{
    // Nothing evaluated in this initialiser may call Fronteira2::StaticClass() again: re-entering
    // the initialisation of a function-local static on the same thread is undefined behaviour.
    // Keep this in mind when adding a row that leads back to the class being described; the rule
    // applies to every table of this form.
    static const auto info = soap::Describe<Fronteira2>({
        VORDA_SOAP_PROP(Fronteira2, CodigoFronteiraEmbarcador, soap::xoNillable),
        VORDA_SOAP_PROP(Fronteira2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Fronteira2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(Fronteira2, FronteiraOutroLado, soap::xoNillable),
        VORDA_SOAP_PROP(Fronteira2, Localidade, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_logistica

namespace objetos_de_valor {

// Localidade has no nillable option here, although the property of that name in Fronteira2 does,
// while Cidade and Cidades may both be nil. Latitude, Longitude and Raio likewise have no nil
// state, so an unknown position cannot be sent as nil, and a zero coordinate cannot be told from
// an unset one by nil alone.
VORDA_SOAP_CLASS_DEFINED(Cliente2)
const soap::ClassInfo& Cliente2::StaticClass()
{
    // Each of the four e-mail rows, Emails, EmailsContador, EmailsContato and EmailsTransportador,
    // has a matching Status row further down. The e-mail rows are nillable and the status rows are
    // not, so a status can be present for an address that is nil. A new e-mail property with a
    // status needs two rows in two places, since name order keeps the pairs apart.
    static const auto info = soap::Describe<Cliente2>({
        VORDA_SOAP_PROP(Cliente2, Area, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, Bairro, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, CEP, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, CPFCNPJ, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, Cidade, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, Cidades, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, ClassificacaoPessoaCor, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, Codigo),
        VORDA_SOAP_PROP(Cliente2, CodigoAtividade),
        VORDA_SOAP_PROP(Cliente2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, CodigoPais),
        VORDA_SOAP_PROP(Cliente2, Complemento, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, DataCadastro, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, DescricaoAtividade, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, DescricaoPais, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, Emails, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, EmailsContador, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, EmailsContato, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, EmailsTransportador, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, Endereco, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, Exportacao),
        VORDA_SOAP_PROP(Cliente2, IM, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, InscricaoSuframa, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, Latitude),
        VORDA_SOAP_PROP(Cliente2, Localidade),
        VORDA_SOAP_PROP(Cliente2, Longitude),
        VORDA_SOAP_PROP(Cliente2, Nome, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, NomeFantasia, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, Numero, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, NumeroDocumentoExportacao, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, PontoTransbordo),
        VORDA_SOAP_PROP(Cliente2, RGIE, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, Raio),
        VORDA_SOAP_PROP(Cliente2, RazaoSocial, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, SalvarEndereco),
        VORDA_SOAP_PROP(Cliente2, SiglaPais, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, StatusEmails),
        VORDA_SOAP_PROP(Cliente2, StatusEmailsContador),
        VORDA_SOAP_PROP(Cliente2, StatusEmailsContato),
        VORDA_SOAP_PROP(Cliente2, StatusEmailsTransportador),
        VORDA_SOAP_PROP(Cliente2, Subareas, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, Telefone1, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, Telefone2, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, Tipo, soap::xoNillable),
        VORDA_SOAP_PROP(Cliente2, TipoArea),
        VORDA_SOAP_PROP(Cliente2, UF, soap::xoNillable),
    });
    return info;
}

}  // namespace objetos_de_valor

namespace embarcador_logistica {

// Codigo and CodigoCliente are distinct rows, the subarea's own code and the client's, and neither
// is nillable. TipoSubarea cannot be nil either, while Area and Descricao can, so a subarea may be
// listed without any area data. Check Area before reading it.
VORDA_SOAP_CLASS_DEFINED(SubareaCliente2)
const soap::ClassInfo& SubareaCliente2::StaticClass()
{
    static const auto info = soap::Describe<SubareaCliente2>({
        VORDA_SOAP_PROP(SubareaCliente2, Area, soap::xoNillable),
        VORDA_SOAP_PROP(SubareaCliente2, Codigo),
        VORDA_SOAP_PROP(SubareaCliente2, CodigoCliente),
        VORDA_SOAP_PROP(SubareaCliente2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(SubareaCliente2, TipoSubarea),
    });
    return info;
}

}  // namespace embarcador_logistica
}  // namespace vorda::contratos_cargas
