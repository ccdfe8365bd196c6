/*
 * Records each document handed to print or save, then answers from the test's scripted fields.
 */
#include "scriptedprinter.h"

PrintResult ScriptedPrinter::print(const PrintDocument &document)
{
    printed.append(document);
    if (whileWaiting)
        whileWaiting();
    return {outcome, mayStillPrint};
}

bool ScriptedPrinter::saveAsPdf(const PrintDocument &document, const QString &fileName)
{
    saved.append({fileName, document});
    // An empty script means success; otherwise answers are used front first.
    return saveResults.isEmpty() || saveResults.takeFirst();
}
