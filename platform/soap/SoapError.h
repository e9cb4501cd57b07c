#pragma once
#include <stdexcept>
#include <string>

namespace vorda::soap {

// A SOAP call that failed on our side of the wire or with a reply that cannot be read
// (not XML, no envelope, a value that is not of its type, an unregistered type).
class SoapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The service answered with a SOAP fault. The message is the fault string.
class SoapFault : public SoapError {
public:
    SoapFault(std::string faultCode, std::string faultString, std::string faultActor, std::string detail)
        : SoapError(faultString.empty() ? "SOAP fault " + faultCode : faultString),
          faultCode_(std::move(faultCode)),
          faultString_(std::move(faultString)),
          faultActor_(std::move(faultActor)),
          detail_(std::move(detail))
    {}

    const std::string& FaultCode() const { return faultCode_; }
    const std::string& FaultString() const { return faultString_; }
    const std::string& FaultActor() const { return faultActor_; }
    const std::string& Detail() const { return detail_; }  // the detail element as XML text

private:
    std::string faultCode_;
    std::string faultString_;
    std::string faultActor_;
    std::string detail_;
};

}  // namespace vorda::soap
