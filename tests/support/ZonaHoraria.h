#pragma once
// The machine's time zone for one test, and the one before it again afterwards (unset when none
// was set).
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace vorda::test {

class ZonaHoraria {
public:
    explicit ZonaHoraria(const char* tz)
    {
        if (const char* antes = std::getenv("TZ")) anterior_ = antes;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZonaHoraria()
    {
        if (anterior_)
            setenv("TZ", anterior_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ZonaHoraria(const ZonaHoraria&) = delete;
    ZonaHoraria& operator=(const ZonaHoraria&) = delete;

private:
    std::optional<std::string> anterior_;
};

}  // namespace vorda::test
