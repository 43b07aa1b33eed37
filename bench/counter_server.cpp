// The counters of bench/run.sh's memory rows, on 127.0.0.1 (the tests' own server): "/ok" answers
// {"ok": true, "total": 1}; "/chunked" answers with a chunked body of 1 GB, made as it is sent.
// Prints its address on one line, then serves until it is stopped.
#include <QCoreApplication>
#include <cstdio>

#include "counter_test_server.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    CounterTestServer server;
    if (!server.listen_plain()) {
        std::fputs("the counter server could not listen on 127.0.0.1\n", stderr);
        return 1;
    }
    using Behaviour = CounterTestServer::Behaviour;
    server.set_route("/ok", {Behaviour::answer, 200, R"({"ok": true, "total": 1})", {}});
    server.set_route("/chunked", {Behaviour::chunked, 200, {}, {}, 1000000000});
    std::printf("%s\n", server.base_url().constData());
    std::fflush(stdout);
    return QCoreApplication::exec();
}
