#pragma once

#include "printservice.h"

#include <functional>

typedef struct _http_s http_t;

// The print service through libcups, which is loaded only when a sheet is
// printed: linked to the program, it and the libraries it needs would slow
// every start. The print's requests share one connection, whose waits end
// once the print has given up; each cancel opens a connection of its own.
class CupsService final : public PrintService
{
public:
    explicit CupsService(std::function<bool()> givenUp);
    ~CupsService() override;
    CupsService(const CupsService &) = delete;
    CupsService &operator=(const CupsService &) = delete;

    Target defaultPrinter() override;
    int createHeldJob(const QByteArray &queue, const QString &title) override;
    bool sendDocument(const QByteArray &queue, int job, const QString &title,
                      const QByteArray &pdf) override;
    Reply releaseJob(const QByteArray &queue, int job) override;
    void hangUp() override;
    Reply cancelJob(const QByteArray &queue, int job, std::chrono::milliseconds limit) override;

    bool givenUp() const { return m_givenUp(); }

private:
    bool connect();
    std::optional<Media> mediaOf(void *dest);

    std::function<bool()> m_givenUp;
    http_t *m_http = nullptr;
};
