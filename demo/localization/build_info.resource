<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<resource name="build_info" type="text_resource">
		<chapter name="default">
			<section name="build">
				<phrase name="data_version" text="Sample data 1"/>
				<phrase name="credits" text="Made with our own tools.\nThanks for playing."/>
			</section>
		</chapter>
	</resource>
</resources>
