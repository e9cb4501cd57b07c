// The property tables of load details, trips, drivers and vehicle models: each class's
// properties in wire order, with their occurrence.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

namespace embarcador_carga {

// Both rows are nillable, so neither the code nor the text alone can be counted on to identify the
// detail type.
VORDA_SOAP_CLASS_DEFINED(TipoDetalhe2)
const soap::ClassInfo& TipoDetalhe2::StaticClass()
{
    // Every class keeps its table in a static of its own function, so the tables are initialised
    // independently, in the order in which they are first asked for and not in the order written
    // here.
    static const auto info = soap::Describe<TipoDetalhe2>({
        VORDA_SOAP_PROP(TipoDetalhe2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(TipoDetalhe2, Descricao, soap::xoNillable),
    });
    return info;
}

// The range travels as a code and a text; the table has no row for a lower or upper limit, so
// limits have to be found through CodigoIntegracao, which may be nil.
VORDA_SOAP_CLASS_DEFINED(FaixaTemperatura2)
const soap::ClassInfo& FaixaTemperatura2::StaticClass()
{
    static const auto info = soap::Describe<FaixaTemperatura2>({
        VORDA_SOAP_PROP(FaixaTemperatura2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(FaixaTemperatura2, Descricao, soap::xoNillable),
    });
    return info;
}

// Both rows are nillable, so a company may be described by its text with no code to match it
// against.
VORDA_SOAP_CLASS_DEFINED(EmpresaResponsavel2)
const soap::ClassInfo& EmpresaResponsavel2::StaticClass()
{
    static const auto info = soap::Describe<EmpresaResponsavel2>({
        VORDA_SOAP_PROP(EmpresaResponsavel2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(EmpresaResponsavel2, Descricao, soap::xoNillable),
    });
    return info;
}

// Its sibling classes here also list Descricao, but this table has the code alone. A member added
// to the class stays out of the table until it gets a row of its own.
VORDA_SOAP_CLASS_DEFINED(Doca2)
const soap::ClassInfo& Doca2::StaticClass()
{
    static const auto info = soap::Describe<Doca2>({
        VORDA_SOAP_PROP(Doca2, CodigoIntegracao, soap::xoNillable),
    });
    return info;
}

// This class shares its base name with BlocoCarregamento3 but no property: that one lists Bloco
// and a Codigo that is not nillable, this one a nillable code and text.
VORDA_SOAP_CLASS_DEFINED(BlocoCarregamento4)
const soap::ClassInfo& BlocoCarregamento4::StaticClass()
{
    static const auto info = soap::Describe<BlocoCarregamento4>({
        VORDA_SOAP_PROP(BlocoCarregamento4, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(BlocoCarregamento4, Descricao, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_carga

namespace embarcador_pedido {

// This class belongs to embarcador_pedido, so embarcador_carga is closed before it and reopened
// after it. Moving the class across that boundary would change its qualified name.
VORDA_SOAP_CLASS_DEFINED(Deposito2)
const soap::ClassInfo& Deposito2::StaticClass()
{
    static const auto info = soap::Describe<Deposito2>({
        VORDA_SOAP_PROP(Deposito2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Deposito2, Descricao, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_pedido

namespace embarcador_carga {

// The insurer has both a CNPJ and a name row, while the responsible party has just
// CNPJResponsavel. All five rows are nillable, so a record may carry a policy number with no
// endorsement number.
VORDA_SOAP_CLASS_DEFINED(Averbacao2)
const soap::ClassInfo& Averbacao2::StaticClass()
{
    static const auto info = soap::Describe<Averbacao2>({
        VORDA_SOAP_PROP(Averbacao2, CNPJResponsavel, soap::xoNillable),
        VORDA_SOAP_PROP(Averbacao2, CNPJSeguradora, soap::xoNillable),
        VORDA_SOAP_PROP(Averbacao2, NomeSeguradora, soap::xoNillable),
        VORDA_SOAP_PROP(Averbacao2, NumeroApolice, soap::xoNillable),
        VORDA_SOAP_PROP(Averbacao2, NumeroAverbacao, soap::xoNillable),
    });
    return info;
}

// Aprovadores may be nil, so test it before going through the approvers. The operator's CPF and
// name are two independent rows, and either can be nil while the other is filled.
VORDA_SOAP_CLASS_DEFINED(FreteNegociado2)
const soap::ClassInfo& FreteNegociado2::StaticClass()
{
    static const auto info = soap::Describe<FreteNegociado2>({
        VORDA_SOAP_PROP(FreteNegociado2, Aprovadores, soap::xoNillable),
        VORDA_SOAP_PROP(FreteNegociado2, CPFOperador, soap::xoNillable),
        VORDA_SOAP_PROP(FreteNegociado2, NomeOperador, soap::xoNillable),
    });
    return info;
}

// The rows are named CPF and Nome, without the Operador ending that FreteNegociado2 uses for its
// operator, so the two sets of names must not be mixed up when copying values.
VORDA_SOAP_CLASS_DEFINED(FreteNegociadoAprovador2)
const soap::ClassInfo& FreteNegociadoAprovador2::StaticClass()
{
    static const auto info = soap::Describe<FreteNegociadoAprovador2>({
        VORDA_SOAP_PROP(FreteNegociadoAprovador2, CPF, soap::xoNillable),
        VORDA_SOAP_PROP(FreteNegociadoAprovador2, Nome, soap::xoNillable),
    });
    return info;
}

// Ordering is by byte value, so capitals come before small letters. CNPJ, CPF and CodigoIntegracao
// differ at the second letter, 'N' (0x4E), 'P' (0x50) and 'o' (0x6F); a sort that ignores case
// would put CPF after CodigoIntegracao. TipoComercial is the one row of ten that is not nillable.
VORDA_SOAP_CLASS_DEFINED(Funcionario2)
const soap::ClassInfo& Funcionario2::StaticClass()
{
    static const auto info = soap::Describe<Funcionario2>({
        VORDA_SOAP_PROP(Funcionario2, CNPJ, soap::xoNillable),
        VORDA_SOAP_PROP(Funcionario2, CPF, soap::xoNillable),
        VORDA_SOAP_PROP(Funcionario2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Funcionario2, Email, soap::xoNillable),
        VORDA_SOAP_PROP(Funcionario2, Login, soap::xoNillable),
        VORDA_SOAP_PROP(Funcionario2, Nome, soap::xoNillable),
        VORDA_SOAP_PROP(Funcionario2, PerfilAcesso, soap::xoNillable),
        VORDA_SOAP_PROP(Funcionario2, RG, soap::xoNillable),
        VORDA_SOAP_PROP(Funcionario2, Telefone, soap::xoNillable),
        VORDA_SOAP_PROP(Funcionario2, TipoComercial),
    });
    return info;
}

}  // namespace embarcador_carga

namespace embarcador_usuarios {

// HorarioFinalAcesso comes before HorarioInicioAcesso because 'F' (0x46) sorts below 'I' (0x49),
// so the end of the access window precedes its start on the wire. Either end may be nil; Protocolo
// may not.
VORDA_SOAP_CLASS_DEFINED(PerfilAcesso2)
const soap::ClassInfo& PerfilAcesso2::StaticClass()
{
    static const auto info = soap::Describe<PerfilAcesso2>({
        VORDA_SOAP_PROP(PerfilAcesso2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(PerfilAcesso2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(PerfilAcesso2, HorarioFinalAcesso, soap::xoNillable),
        VORDA_SOAP_PROP(PerfilAcesso2, HorarioInicioAcesso, soap::xoNillable),
        VORDA_SOAP_PROP(PerfilAcesso2, Protocolo),
        VORDA_SOAP_PROP(PerfilAcesso2, Situacao, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_usuarios

namespace embarcador_carga {

// Eight of the sixteen rows are nillable. CodigoIntegracao is not among them, although it is
// nillable in the other tables of embarcador_carga that list it. Codigo precedes CodigoIntegracao
// because a name that is a prefix of another sorts first.
VORDA_SOAP_CLASS_DEFINED(Viagem2)
const soap::ClassInfo& Viagem2::StaticClass()
{
    static const auto info = soap::Describe<Viagem2>({
        VORDA_SOAP_PROP(Viagem2, Atualizar),
        VORDA_SOAP_PROP(Viagem2, Codigo),
        VORDA_SOAP_PROP(Viagem2, CodigoIntegracao),
        VORDA_SOAP_PROP(Viagem2, DataDeadLine, soap::xoNillable),
        VORDA_SOAP_PROP(Viagem2, DataPrevisaoChegadaNavio, soap::xoNillable),
        VORDA_SOAP_PROP(Viagem2, DataPrevisaoSaidaNavio, soap::xoNillable),
        VORDA_SOAP_PROP(Viagem2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(Viagem2, Direcao),
        VORDA_SOAP_PROP(Viagem2, ETAConfirmado),
        VORDA_SOAP_PROP(Viagem2, ETSConfirmado),
        VORDA_SOAP_PROP(Viagem2, InativarCadastro),
        VORDA_SOAP_PROP(Viagem2, Navio, soap::xoNillable),
        VORDA_SOAP_PROP(Viagem2, NumeroViagem),
        VORDA_SOAP_PROP(Viagem2, PortoAtracacao, soap::xoNillable),
        VORDA_SOAP_PROP(Viagem2, Schedules, soap::xoNillable),
        VORDA_SOAP_PROP(Viagem2, TerminalAtracacao, soap::xoNillable),
    });
    return info;
}

// All nine properties also appear in Viagem2 with the same flags, so the port, terminal and date
// values exist both on the trip and on its schedule class. Changing a flag in one table leaves the
// other as it was.
VORDA_SOAP_CLASS_DEFINED(Schedule2)
const soap::ClassInfo& Schedule2::StaticClass()
{
    static const auto info = soap::Describe<Schedule2>({
        VORDA_SOAP_PROP(Schedule2, Atualizar),
        VORDA_SOAP_PROP(Schedule2, DataDeadLine, soap::xoNillable),
        VORDA_SOAP_PROP(Schedule2, DataPrevisaoChegadaNavio, soap::xoNillable),
        VORDA_SOAP_PROP(Schedule2, DataPrevisaoSaidaNavio, soap::xoNillable),
        VORDA_SOAP_PROP(Schedule2, ETAConfirmado),
        VORDA_SOAP_PROP(Schedule2, ETSConfirmado),
        VORDA_SOAP_PROP(Schedule2, InativarCadastro),
        VORDA_SOAP_PROP(Schedule2, PortoAtracacao, soap::xoNillable),
        VORDA_SOAP_PROP(Schedule2, TerminalAtracacao, soap::xoNillable),
    });
    return info;
}

// The switches and the four Multimodal rows have no nillable flag, while the two CNPJ rows, the
// code and the text do. BloquearEmissaoDosDestinatario can therefore be set while
// CNPJsDestinatariosNaoAutorizados is nil, which a reader must handle.
VORDA_SOAP_CLASS_DEFINED(TipoOperacao2)
const soap::ClassInfo& TipoOperacao2::StaticClass()
{
    static const auto info = soap::Describe<TipoOperacao2>({
        VORDA_SOAP_PROP(TipoOperacao2, Atualizar),
        VORDA_SOAP_PROP(TipoOperacao2, BloquearEmissaoDeEntidadeSemCadastro),
        VORDA_SOAP_PROP(TipoOperacao2, BloquearEmissaoDosDestinatario),
        VORDA_SOAP_PROP(TipoOperacao2, CNPJsDaOperacao, soap::xoNillable),
        VORDA_SOAP_PROP(TipoOperacao2, CNPJsDestinatariosNaoAutorizados, soap::xoNillable),
        VORDA_SOAP_PROP(TipoOperacao2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(TipoOperacao2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(TipoOperacao2, ModalPropostaMultimodal),
        VORDA_SOAP_PROP(TipoOperacao2, TipoCobrancaMultimodal),
        VORDA_SOAP_PROP(TipoOperacao2, TipoPropostaMultimodal),
        VORDA_SOAP_PROP(TipoOperacao2, TipoServicoMultimodal),
    });
    return info;
}

// CodigoIntegracao is nillable but CodigoInterno is not, so the two codes are not substitutes for
// each other. They sort on the sixth letter after Codigo's common stem: in "Integ" and "Inter",
// 'g' (0x67) comes before 'r' (0x72).
VORDA_SOAP_CLASS_DEFINED(ModeloVeicular2)
const soap::ClassInfo& ModeloVeicular2::StaticClass()
{
    static const auto info = soap::Describe<ModeloVeicular2>({
        VORDA_SOAP_PROP(ModeloVeicular2, CodigoAgrupamentoCarga, soap::xoNillable),
        VORDA_SOAP_PROP(ModeloVeicular2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(ModeloVeicular2, CodigoInterno),
        VORDA_SOAP_PROP(ModeloVeicular2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(ModeloVeicular2, DivisaoCapacidade, soap::xoNillable),
        VORDA_SOAP_PROP(ModeloVeicular2, QuantidadeExtraExcedenteTolerado),
        VORDA_SOAP_PROP(ModeloVeicular2, TipoModeloVeicular),
    });
    return info;
}

// Capacidade is not nillable but UnidadeDeMedida is, so a capacity can arrive without its unit and
// should not be compared with another until that is checked. Piso and Coluna may be nil too.
VORDA_SOAP_CLASS_DEFINED(DivisaoCapacidadeModeloVeicular2)
const soap::ClassInfo& DivisaoCapacidadeModeloVeicular2::StaticClass()
{
    static const auto info = soap::Describe<DivisaoCapacidadeModeloVeicular2>({
        VORDA_SOAP_PROP(DivisaoCapacidadeModeloVeicular2, Capacidade),
        VORDA_SOAP_PROP(DivisaoCapacidadeModeloVeicular2, Codigo),
        VORDA_SOAP_PROP(DivisaoCapacidadeModeloVeicular2, Coluna, soap::xoNillable),
        VORDA_SOAP_PROP(DivisaoCapacidadeModeloVeicular2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(DivisaoCapacidadeModeloVeicular2, Piso, soap::xoNillable),
        VORDA_SOAP_PROP(DivisaoCapacidadeModeloVeicular2, UnidadeDeMedida, soap::xoNillable),
    });
    return info;
}

// UnidadeMedida is a row of its own beside Codigo, and neither is nillable; Descricao is the one
// that may be nil.
VORDA_SOAP_CLASS_DEFINED(UnidadeDeMedida2)
const soap::ClassInfo& UnidadeDeMedida2::StaticClass()
{
    static const auto info = soap::Describe<UnidadeDeMedida2>({
        VORDA_SOAP_PROP(UnidadeDeMedida2, Codigo),
        VORDA_SOAP_PROP(UnidadeDeMedida2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(UnidadeDeMedida2, UnidadeMedida),
    });
    return info;
}

// Codigo and tipoMotorista are the two of thirty rows without the nillable flag; even Ativo may be
// nil, which is a third state beside true and false. DadosBancarios and ListaDadosBancarios are
// separate rows, so bank data can sit in either.
VORDA_SOAP_CLASS_DEFINED(Motorista6)
const soap::ClassInfo& Motorista6::StaticClass()
{
    // The small first letter of tipoMotorista puts it last: 't' is 0x74, above the 'T' (0x54) of
    // Transportador. Writing it with a capital would move its sorted place to before
    // Transportador. By the same rule DataSuspensaoFim precedes DataSuspensaoInicio, so the end
    // date comes first.
    static const auto info = soap::Describe<Motorista6>({
        VORDA_SOAP_PROP(Motorista6, Ativo, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, CPF, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, CategoriaCNH, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, Codigo),
        VORDA_SOAP_PROP(Motorista6, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, DadosBancarios, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, DataAdmissao, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, DataEmissaoRG, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, DataHabilitacao, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, DataNascimento, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, DataSuspensaoFim, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, DataSuspensaoInicio, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, DataValidadeGR, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, DataVencimentoHabilitacao, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, Email, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, Endereco, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, Escolaridade, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, EstadoCivil, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, EstadoRG, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, ListaContatos, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, ListaDadosBancarios, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, MotivoBloqueio, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, Nome, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, NumeroCartao, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, NumeroHabilitacao, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, NumeroPISPASEP, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, OrgaoEmissorRG, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, RG, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, Transportador, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista6, tipoMotorista),
    });
    return info;
}

}  // namespace embarcador_carga
}  // namespace vorda::contratos_cargas
